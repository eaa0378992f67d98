#pragma once
// The driver's line protocol: one command a line, one line of JSON in reply.
#include <string>

#include <nlohmann/json.hpp>

#include "drive/harness.h"

namespace drive {

// Runs one command line against the harness: {"ok": true, "value": ...} or
// {"ok": false, "error": "..."}.
nlohmann::json RunCommand(Harness& harness, const std::string& line);

}  // namespace drive
