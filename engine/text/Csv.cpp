#include "engine/text/Csv.h"

namespace Engine::Text {
namespace {

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

class Reader {
 public:
  Reader(std::string_view text, char separator) : text_(text), sep_(separator) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
  }

  std::vector<CsvRecord> ReadAll() {
    std::vector<CsvRecord> records;
    while (pos_ < text_.size()) records.push_back(ReadRecord());
    return records;
  }

 private:
  // Consumes one line break at pos_, if there is one.
  void ConsumeBreak() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == '\r') {
      ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      ++line_;
    } else if (text_[pos_] == '\n') {
      ++pos_;
      ++line_;
    }
  }

  void SkipRestOfLine() {
    while (pos_ < text_.size() && !IsBreak(text_[pos_])) ++pos_;
    ConsumeBreak();
  }

  // A broken record on one line costs that line. One that ran over several lines (a stray quote
  // pairs up with a later one) is read again from its second line, line by line from now on.
  CsvRecord Broken(CsvRecord rec, std::size_t recordStart, std::string error) {
    if (line_ != rec.line) {
      strict_ = true;
      pos_ = recordStart;
      line_ = rec.line;
    }
    SkipRestOfLine();
    rec.error = std::move(error);
    rec.fields.clear();
    return rec;
  }

  CsvRecord ReadRecord() {
    CsvRecord rec;
    rec.line = line_;
    const std::size_t recordStart = pos_;
    const std::size_t n = text_.size();
    std::string field;
    while (true) {
      field.clear();
      if (pos_ < n && text_[pos_] == '"') {
        ++pos_;
        bool closed = false;
        while (pos_ < n) {
          const char c = text_[pos_];
          if (c == '"') {
            if (pos_ + 1 < n && text_[pos_ + 1] == '"') {
              field += '"';
              pos_ += 2;
              continue;
            }
            closed = true;
            ++pos_;
            break;
          }
          if (IsBreak(c)) {
            if (strict_) break;
            ConsumeBreak();
            field += '\n';
            continue;
          }
          field += c;
          ++pos_;
        }
        if (!closed) {
          // The rest of the text cannot hold a closing quote: read it line by line.
          strict_ = true;
          return Broken(std::move(rec), recordStart, "quoted field is not closed");
        }
        if (pos_ < n && text_[pos_] != sep_ && !IsBreak(text_[pos_]))
          return Broken(std::move(rec), recordStart, "text after the closing quote of a field");
      } else {
        while (pos_ < n && text_[pos_] != sep_ && !IsBreak(text_[pos_])) {
          if (text_[pos_] == '"') return Broken(std::move(rec), recordStart, "quote inside a field that is not quoted");
          field += text_[pos_++];
        }
      }
      rec.fields.push_back(field);
      if (pos_ < n && text_[pos_] == sep_) {
        ++pos_;
        continue;
      }
      ConsumeBreak();
      return rec;
    }
  }

  std::string_view text_;
  char sep_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool strict_ = false;
};

}  // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text, char separator) { return Reader(text, separator).ReadAll(); }

}  // namespace Engine::Text
