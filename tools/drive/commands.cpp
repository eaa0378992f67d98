/*
 * Turns one line of text into one call on the harness and answers with JSON. Parse splits the line
 * into words, RunCommand looks up the first word in a fixed table, and the handler found there
 * checks its arguments, acts, and returns a value. Handlers report trouble by throwing, and
 * RunCommand turns that into an error reply, so a bad command does not end the session.
 */
#include "drive/commands.h"

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace drive {
namespace {

using nlohmann::json;

// Word 0 is the command itself, so arguments are numbered from 1 in the handlers and in the error
// messages.
struct Args {
  std::vector<std::string> words;
  std::string rest_after_first;  // everything after the command word and the first argument

  // A missing word and one that does not parse give the same error.
  double Number(size_t i) const {
    double v = 0;
    if (i >= words.size() || !engine::ParseDouble(words[i], v)) {
      throw std::invalid_argument("argument " + std::to_string(i) + " must be a number");
    }
    return v;
  }
  int Integer(size_t i) const {
    int v = 0;
    if (i >= words.size() || !engine::ParseInt(words[i], v)) {
      throw std::invalid_argument("argument " + std::to_string(i) + " must be a whole number");
    }
    return v;
  }
  const std::string& Word(size_t i) const {
    if (i >= words.size()) throw std::invalid_argument("missing argument " + std::to_string(i));
    return words[i];
  }
  void Count(size_t n) const {
    // The command word is counted too: "wait 2" has two words and passes Count(1). Extra words are
    // refused as well as missing ones.
    if (words.size() != n + 1) {
      throw std::invalid_argument("expected " + std::to_string(n) + " arguments");
    }
  }
};

Args Parse(const std::string& line) {
  Args args;
  std::istringstream in(line);
  std::string word;
  while (in >> word) args.words.push_back(word);
  // The text of `answer METHOD TEXT` may hold spaces: keep it whole.
  if (args.words.size() >= 2) {
    // The search starts behind the command word, because the argument may also occur inside it: in
    // "answer an hi", a search from the start would find the "an" of "answer".
    const size_t method = line.find(args.words[1], line.find(args.words[0]) + args.words[0].size());
    const size_t rest = method + args.words[1].size();
    // Skips exactly one separator and keeps the rest as typed. In "answer pick two words" the
    // argument ends at 11, so the text from 12 on, "two words", is kept. Nothing is kept when the
    // line ends with the argument.
    if (rest < line.size()) args.rest_after_first = line.substr(rest + 1);
  }
  return args;
}

// A node without a text or sprite gets null for it, so every entry has the same four keys. No
// matches give an empty list and not an error.
json Found(const std::vector<FoundNode>& nodes) {
  json list = json::array();
  for (const FoundNode& n : nodes) {
    list.push_back({{"x", n.position.x},
                    {"y", n.position.y},
                    {"text", n.text ? json(*n.text) : json(nullptr)},
                    {"sprite", n.sprite ? json(*n.sprite) : json(nullptr)}});
  }
  return list;
}

using Handler = std::function<json(Harness&, const Args&)>;

// The table is built on the first call and lives until the program ends, so the returned reference
// and iterators into it stay valid.
const std::map<std::string, Handler>& Handlers() {
  static const std::map<std::string, Handler> handlers = {
      {"wait",
       [](Harness& h, const Args& a) {
         a.Count(1);
         const double seconds = a.Number(1);
         // One command can run at most a day of game time, 86400 seconds.
         if (seconds < 0 || seconds > 24 * 3600) throw std::invalid_argument("bad duration");
         h.Wait(seconds);
         return json(nullptr);
       }},
      {"down",
       [](Harness& h, const Args& a) {
         a.Count(3);
         h.Down(a.Integer(1), {a.Number(2), a.Number(3)});
         return json(nullptr);
       }},
      {"move",
       [](Harness& h, const Args& a) {
         a.Count(3);
         h.Move(a.Integer(1), {a.Number(2), a.Number(3)});
         return json(nullptr);
       }},
      {"up",
       [](Harness& h, const Args& a) {
         a.Count(1);
         h.Up(a.Integer(1));
         return json(nullptr);
       }},
      {"tap",
       [](Harness& h, const Args& a) {
         a.Count(1);
         const auto found = h.Find(a.Word(1));
         // Unlike "find", which may return an empty list, a tap needs a target, so no match is an
         // error.
         if (found.empty()) throw std::invalid_argument("nothing matches " + a.Word(1));
         h.Tap(found.front().position);
         return json(nullptr);
       }},
      {"drag",
       [](Harness& h, const Args& a) {
         a.Count(4);
         h.Drag({a.Number(1), a.Number(2)}, {a.Number(3), a.Number(4)});
         return json(nullptr);
       }},
      {"back",
       [](Harness& h, const Args& a) {
         a.Count(0);
         h.Back();
         return json(nullptr);
       }},
      {"away",
       [](Harness& h, const Args& a) {
         a.Count(1);
         const double seconds = a.Number(1);
         if (seconds < 0) throw std::invalid_argument("bad duration");
         h.Away(seconds);
         return json(nullptr);
       }},
      {"find",
       [](Harness& h, const Args& a) {
         a.Count(1);
         return Found(h.Find(a.Word(1)));
       }},
      {"get",
       [](Harness& h, const Args& a) {
         a.Count(1);
         const std::optional<std::string> value = h.SavedValue(a.Word(1));
         // A key with no saved value answers null, which a caller can tell apart from a saved
         // empty text.
         return value ? json(*value) : json(nullptr);
       }},
      {"shot",
       [](Harness& h, const Args& a) {
         a.Count(1);
         std::string error;
         auto result = h.Shot(a.Word(1), error);
         // The harness reports failure through its result and a reason; throwing here sends that
         // reason back in the error reply.
         if (!result) throw std::runtime_error(error);
         return json{{"draws", result->draws}, {"triangles", result->triangles}};
       }},
      {"answer",
       [](Harness& h, const Args& a) {
         // Count would not do here, since the text may be absent or have several words; only the
         // method is required.
         if (a.words.size() < 2) throw std::invalid_argument("answer wants METHOD [TEXT]");
         std::string error;
         if (!h.Answer(a.Word(1), a.rest_after_first, error)) throw std::runtime_error(error);
         return json(nullptr);
       }},
      {"calls",
       [](Harness& h, const Args& a) {
         a.Count(0);
         return h.TakeCalls();
       }},
      {"stats",
       [](Harness& h, const Args& a) {
         a.Count(0);
         return json{{"nodes", h.world().live_node_count()},
                     {"tweens", h.LiveTweens()},
                     {"errors", engine::LoggedErrorCount()}};
       }},
  };
  return handlers;
}

}  // namespace

json RunCommand(Harness& harness, const std::string& line) {
  const Args args = Parse(line);
  // A braced list of pairs that each begin with a string becomes a JSON object. Blank lines end
  // here, before words[0] is read.
  if (args.words.empty()) return {{"ok", false}, {"error", "empty command"}};
  const auto& handlers = Handlers();
  auto it = handlers.find(args.words[0]);
  if (it == handlers.end()) {
    return {{"ok", false}, {"error", "unknown command " + args.words[0]}};
  }
  // Whatever a handler did before it threw is not undone; the reply only tells that the command
  // failed.
  try {
    // Commands with nothing to report still carry a value: "wait 2" answers with ok true and value
    // null.
    return {{"ok", true}, {"value", it->second(harness, args)}};
  } catch (const std::exception& e) {
    return {{"ok", false}, {"error", e.what()}};
  }
}

}  // namespace drive
