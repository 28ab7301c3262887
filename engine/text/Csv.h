#pragma once
// Comma-separated values as RFC 4180 writes them: a quoted field may hold separators, doubled
// quotes and line breaks. A broken record is reported with the line it starts on and reading goes
// on with the next line. A broken record that ran over several lines is read again from its second
// line, and from then on quoted fields may not span lines: one stray quote costs its own line, not
// the rest of the file.
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Text {

struct CsvRecord {
  int line = 0;  // 1-based line the record starts on
  std::vector<std::string> fields;
  std::string error;  // empty for a sound record

  bool GetIsBroken() const { return !error.empty(); }
  // A line with nothing on it.
  bool GetIsBlank() const { return fields.size() == 1 && fields[0].empty() && error.empty(); }
};

// Every record of the text, blank lines included (a leading UTF-8 byte-order mark is skipped).
// Line breaks are "\r\n", "\n" or "\r"; inside quoted fields they are kept as "\n".
std::vector<CsvRecord> ReadCsv(std::string_view text, char separator = ',');

}  // namespace Engine::Text
