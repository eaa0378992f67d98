/*
 * Finds files that the system provides and gives each an identity string for the input hash.
 * OutsideFiles::File walks the folders a setting lists and remembers what it finds, under a mutex
 * because bake threads share the object. FontIdentity reads a font source and goes through
 * FindFontFile, which asks fc-match in a child process and checks its answer with FreeType. What
 * is not found ends in Fail, tied to the file that asked for it.
 */
#include "pack/outside_files.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "pack/yaml_source.h"

extern char** environ;

namespace pack {
namespace fs = std::filesystem;
namespace {

// Path, size and modification time stand for the contents, so a file that is only touched also
// counts as changed. The error code keeps both calls from throwing.
std::string FileIdentity(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  const auto time = fs::last_write_time(path, ec).time_since_epoch().count();
  return path + ":" + std::to_string(size) + ":" + std::to_string(time);
}

// Runs a program with arguments (no shell) and gives what it printed.
bool RunAndRead(const std::vector<std::string>& args, std::string& output) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must stay alive and unchanged until the
  // spawn returns.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to give up its write end, or the read loop would never see the end of the
  // output.
  close(pipe_fds[1]);
  if (spawned != 0) {
    close(pipe_fds[0]);
    return false;
  }
  // Reads to the end before waitpid: a child stuck on a full pipe would never exit.
  char buffer[512];
  ssize_t got;
  while ((got = read(pipe_fds[0], buffer, sizeof buffer)) > 0) output.append(buffer, got);
  close(pipe_fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Compares face 0 of the file, letter case included. A font may lack either name, and then it does
// not match.
bool FontIs(const std::string& path, const std::string& family, const std::string& style) {
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) return false;
  FT_Face face;
  bool match = false;
  if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
    match = face->family_name && face->style_name && family == face->family_name &&
            style == face->style_name;
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return match;
}

}  // namespace

std::string FindFontFile(const std::string& family, const std::string& style,
                         const std::string& package, const std::string& file, int line) {
  std::string path;
  // fontconfig answers with its nearest match when the font is missing: the check below
  // tells the two apart.
  RunAndRead({"fc-match", "--format=%{file}", family + ":style=" + style}, path);
  // The result of the run is not looked at, since a failed one leaves no path or one that has to
  // pass the same check.
  if (path.empty() || !FontIs(path, family, style)) {
    Fail(file, line,
         "the font " + family + " " + style + " is not installed (package " + package + ")");
  }
  return path;
}

std::string OutsideFiles::File(const std::string& setting) {
  std::lock_guard lock(mutex_);
  // Only files that were found are remembered; a miss leaves through Fail.
  if (auto it = found_.find(setting); it != found_.end()) return it->second;
  const YamlReader yaml(tree_.settings_file);
  const YAML::Node entry = tree_.settings[setting];
  if (!entry.IsDefined()) Fail(tree_.settings_file, 0, "no setting " + setting);
  yaml.RequireMap(entry, setting.c_str());
  const std::string name = yaml.String(entry["file"], "file");
  const std::string package = yaml.String(entry, "package", "?");
  for (const std::string& folder : yaml.StringList(entry["folders"], "folders")) {
    const fs::path path = fs::path(folder) / name;
    if (fs::is_regular_file(path)) return found_[setting] = path.string();
  }
  yaml.Fail(entry, name + " is not installed (package " + package + ")");
}

std::string OutsideFiles::Identity(const std::string& setting) {
  // File takes the mutex itself, and it is not recursive, so it must not be held here.
  return FileIdentity(File(setting));
}

std::string OutsideFiles::FontIdentity(const std::string& font_source) {
  const YAML::Node doc = LoadYamlFile(font_source);
  const YamlReader yaml(font_source);
  yaml.RequireMap(doc, "a font source");
  return FileIdentity(FindFontFile(yaml.String(doc["family"], "family"),
                                   yaml.String(doc["style"], "style"),
                                   yaml.String(doc, "package", "?"), font_source, 1));
}

}  // namespace pack
