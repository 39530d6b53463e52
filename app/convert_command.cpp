// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/convert_command.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

#include "app/convert/angle_converter.h"
#include "platform/app_metadata.h"

namespace zimrol {

namespace {

struct UnitName {
  std::string_view name;
  Unit unit;
};

constexpr std::array<UnitName, kUnitCount> kUnitNames = {
    {{"rad", Unit::Radian}, {"deg", Unit::Degree}, {"dms", Unit::DegMinSec}, {"grad", Unit::Grad}}};

std::optional<Unit> UnitNamed(std::string_view name) {
  for (const UnitName& unit_name : kUnitNames) {
    if (unit_name.name == name) return unit_name.unit;
  }
  return std::nullopt;
}

// A negative angle's word begins with "-" as an option's does; a digit or
// a decimal sign after it tells them apart.
bool IsOption(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  const char next = word[1];
  return !(next >= '0' && next <= '9') && next != '.' && next != ',';
}

// The unit of --from or --to, from "--from=UNIT" or from the next word.
std::optional<std::string> TakeUnit(std::string_view option, std::string_view word, int& i, int argc,
                                    const char* const* argv, std::optional<Unit>& unit) {
  std::string_view name;
  if (word.size() > option.size()) {
    name = word.substr(option.size() + 1);
  } else if (i + 1 < argc) {
    name = argv[++i];
  } else {
    return "option '" + std::string(option) + "' needs a unit: rad, deg, dms or grad";
  }
  unit = UnitNamed(name);
  if (!unit) return "unknown unit '" + std::string(name) + "' for " + std::string(option) + ": rad, deg, dms or grad";
  return std::nullopt;
}

// The first 60 characters of a text, cut at a UTF-8 character, and "..."
// after them where the text is longer: a message names a line, and a line
// can be a whole file.
std::string Excerpt(std::string_view text) {
  constexpr int kCharacters = 60;
  int characters = 0;
  std::size_t end = 0;
  for (; end < text.size(); ++end) {
    const bool starts_character = (static_cast<unsigned char>(text[end]) & 0xC0U) != 0x80U;
    if (starts_character && characters++ == kCharacters) break;
  }
  std::string excerpt = "\"" + std::string(text.substr(0, end)) + "\"";
  if (end < text.size()) excerpt += "...";
  return excerpt;
}

const char* Why(LineAnswer answer) {
  switch (answer) {
    case LineAnswer::NotAngle: return "not an angle";
    case LineAnswer::NoUnit: return "a number without its unit (--from gives one)";
    case LineAnswer::OutOfRange: return "out of range";
    case LineAnswer::Converted:
    case LineAnswer::Blank: break;
  }
  return "";
}

// Writes everything to a file descriptor, what a signal interrupts too.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The answers and the messages, gathered and written out together: once
// per read of the input, so that a file costs few writes and a line typed
// at a terminal is answered at once.
class Session {
 public:
  Session(std::string_view decimal_separator, const ConvertArguments& arguments)
      : lines_(decimal_separator, arguments.from, arguments.to) {}

  // One line answered; a message names its number, unless it is 0 (an
  // argument).
  void Answer(std::string_view line, long number) {
    // A file written on Windows ends its lines in "\r\n"; the "\r" is a
    // blank, read as one, but no part of the text a message shows.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const LineAnswer answer = lines_.Answer(line, out_);
    out_ += '\n';
    if (answer == LineAnswer::Converted || answer == LineAnswer::Blank) return;
    failed_ = true;
    err_ += std::string(metadata::kProgramName) + ": ";
    if (number > 0) err_ += "line " + std::to_string(number) + ": ";
    err_ += Why(answer);
    err_ += ": " + Excerpt(line) + "\n";
  }

  // False, with the error told, when the output cannot be written.
  bool Flush() {
    if (!WriteAll(STDOUT_FILENO, out_)) {
      Fail("write error", errno);
      return false;
    }
    out_.clear();
    // The messages' own failure cannot be told anywhere.
    WriteAll(STDERR_FILENO, err_);
    err_.clear();
    return true;
  }

  void Fail(const char* what, int error) {
    err_ += std::string(metadata::kProgramName) + ": " + what + ": " + std::strerror(error) + "\n";
    WriteAll(STDERR_FILENO, err_);
    err_.clear();
    broken_ = true;
  }

  int Status() const { return broken_ || failed_ ? 1 : 0; }

 private:
  LineConverter lines_;
  std::string out_;
  std::string err_;
  bool failed_ = false;
  bool broken_ = false;
};

void AnswerInput(Session& session) {
  constexpr std::size_t kChunk = 1 << 16;
  std::string chunk(kChunk, '\0');
  std::string unfinished;  // a line begun in an earlier chunk
  long line_number = 0;
  const auto answer = [&](std::string_view line) { session.Answer(line, ++line_number); };
  for (;;) {
    // Before a read that may wait for the input, everything so far is out.
    if (!session.Flush()) return;
    const ssize_t count = ::read(STDIN_FILENO, chunk.data(), chunk.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      session.Fail("read error", errno);
      return;
    }
    if (count == 0) break;
    std::string_view rest(chunk.data(), static_cast<std::size_t>(count));
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
      if (unfinished.empty()) {
        answer(rest.substr(0, end));
      } else {
        unfinished.append(rest.substr(0, end));
        answer(unfinished);
        unfinished.clear();
      }
      rest.remove_prefix(end + 1);
    }
    unfinished.append(rest);
  }
  // The last line needs no line break.
  if (!unfinished.empty()) answer(unfinished);
  session.Flush();
}

}  // namespace

bool FindConvertOption(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "--convert") return true;
  }
  return false;
}

std::variant<ConvertArguments, std::string> ParseConvertArguments(int argc, const char* const* argv) {
  ConvertArguments arguments;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (options_ended || !IsOption(word)) {
      arguments.angles.push_back(word);
    } else if (word == "--") {
      options_ended = true;
    } else if (word == "--convert") {
      continue;
    } else if (word == "--from" || word.starts_with("--from=")) {
      if (auto error = TakeUnit("--from", word, i, argc, argv, arguments.from)) return std::move(*error);
    } else if (word == "--to" || word.starts_with("--to=")) {
      if (auto error = TakeUnit("--to", word, i, argc, argv, arguments.to)) return std::move(*error);
    } else {
      return "unknown option '" + std::string(word) + "'";
    }
  }
  return arguments;
}

int RunConvert(int argc, const char* const* argv, std::string_view decimal_separator, std::string_view usage) {
  std::variant<ConvertArguments, std::string> parsed = ParseConvertArguments(argc, argv);
  if (const std::string* error = std::get_if<std::string>(&parsed)) {
    WriteAll(STDERR_FILENO, std::string(metadata::kProgramName) + ": " + *error + "\n" + std::string(usage));
    return 2;
  }
  const ConvertArguments& arguments = std::get<ConvertArguments>(parsed);
  Session session(decimal_separator, arguments);
  if (arguments.angles.empty()) {
    AnswerInput(session);
  } else {
    for (const std::string_view angle : arguments.angles) session.Answer(angle, 0);
    session.Flush();
  }
  return session.Status();
}

}  // namespace zimrol
