#pragma once
// A content source that cannot be baked: where it is and why. The packer stops on the first one.
#include <stdexcept>
#include <string>

namespace pack {

class SourceError : public std::runtime_error {
 public:
  // line 0: the file as a whole.
  SourceError(std::string file, int line, const std::string& reason)
      : std::runtime_error((line > 0 ? file + ":" + std::to_string(line) : file) + ": " + reason),
        file_(std::move(file)),
        line_(line) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

[[noreturn]] inline void Fail(const std::string& file, int line, const std::string& reason) {
  throw SourceError(file, line, reason);
}

}  // namespace pack
