#include "core/localization/CSVLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/app/Log.h"
#include "core/variant/NumberText.h"

namespace Corvane {
namespace {

constexpr char kQuote = '"';

// Removes every non-overlapping occurrence of pattern, scanning left to right once, into out
// (a buffer reused from record to record).
std::string_view RemoveAll(std::string_view text, std::string_view pattern, std::string& out) {
  out.clear();
  size_t pos = 0;
  for (size_t at; (at = text.find(pattern, pos)) != std::string_view::npos; pos = at + pattern.size())
    out.append(text.substr(pos, at - pos));
  out.append(text.substr(pos));
  return out;
}

size_t CountQuotes(std::string_view text) { return static_cast<size_t>(std::count(text.begin(), text.end(), kQuote)); }

// One field from the front of text; consumed is how many characters of text it spans.
std::string TakeField(std::string_view text, size_t& consumed) {
  if (text.empty() || text.front() != kQuote) {
    const size_t comma = text.find(',');
    consumed = comma == std::string_view::npos ? text.size() : comma;
    return std::string(text.substr(0, consumed));
  }
  std::string value;
  size_t i = 1;
  bool closed = false;
  while (i < text.size()) {
    // Everything up to the next quote is text as it is.
    const size_t quote = text.find(kQuote, i);
    if (quote == std::string_view::npos) {
      value.append(text.substr(i));
      i = text.size();
      break;
    }
    value.append(text.substr(i, quote - i));
    if (quote + 1 < text.size() && text[quote + 1] == kQuote) {
      value += kQuote;
      i = quote + 2;
      continue;
    }
    i = quote + 1;
    closed = true;
    break;
  }
  if (closed) {
    // Text after the closing quote belongs to the field as written.
    const size_t comma = std::min(text.find(',', i), text.size());
    value.append(text.substr(i, comma - i));
    i = comma;
  }
  consumed = i;
  return value;
}

}  // namespace

void CSVLoader::ReadFile(const std::string& fileName, std::string_view encoding) {
  if (!Nimbra::Text::EqualsIgnoreCase(encoding, "UTF-8") && !Nimbra::Text::EqualsIgnoreCase(encoding, "UTF8")) {
    Nimbra::Log::WarningFormat("CSVLoader: encoding {0} is not supported; reading {1} as UTF-8", encoding, fileName);
  }
  std::ifstream file(fileName, std::ios::binary);
  if (!file) {
    throw std::filesystem::filesystem_error("Could not open the CSV file", fileName,
                                            std::make_error_code(std::errc::no_such_file_or_directory));
  }
  // The whole file at once: a regular file in one read, anything else as far as it reads.
  std::string text;
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(fileName, sizeError);
  if (!sizeError && size < text.max_size()) {
    text.resize(static_cast<size_t>(size));
    file.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<size_t>(file.gcount()));
  }
  char chunk[1 << 16];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) text.append(chunk, static_cast<size_t>(file.gcount()));
  ReadText(text);
}

void CSVLoader::ReadUTF8File(const std::string& fileName) { ReadFile(fileName, "UTF-8"); }

void CSVLoader::ReadText(std::string_view text) {
  // Skip a byte-order mark so that the first header field reads cleanly.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  rest_ = text;
  table.emplace();
  linesRead_ = 0;
  openRecordLine_ = 0;
  error_.clear();
  // The fields go straight into the table (getLineContentVector would copy each record), each
  // record with room for as many fields as the first one has.
  size_t fieldsPerRecord = 0;
  while (auto record = NextRecord()) {
    Record& fields = table->emplace_back();
    fields.reserve(fieldsPerRecord);
    SplitRecordInto(*record, fields);
    if (table->size() == 1) fieldsPerRecord = fields.size();
  }
}

std::optional<CSVLoader::Record> CSVLoader::getLineContentVector() {
  auto record = NextRecord();
  if (!record) return std::nullopt;
  vContent = SplitRecord(*record);
  return vContent;
}

std::optional<std::string_view> CSVLoader::NextRecord() {
  int lines = 0;
  int firstLine = 0;
  while (!rest_.empty()) {
    const size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    ++linesRead_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with('#')) continue;
    if (lines++ == 0) {
      // Most records are one line: read in place.
      firstLine = linesRead_;
      if (IsRecordComplete(line)) return line;
      record_.assign(line);
    } else {
      record_ += "\r\n";
      record_ += line;
      if (IsRecordComplete(record_)) return record_;
    }
    // Each added line re-checks the whole record: a record this long is an unclosed quote.
    if (lines >= kMaxRecordLines || record_.size() >= kMaxRecordBytes) break;
  }
  if (lines > 0) {
    // A record left open: reading ends here, keeping the records before it.
    openRecordLine_ = firstLine;
    error_ = fmt::format(
        "CSVLoader: the record that begins at line {} is never closed (unclosed quote?); "
        "reading stopped there",
        firstLine);
    Nimbra::Log::Error(error_);
  }
  rest_ = {};
  return std::nullopt;
}

bool CSVLoader::IsRecordComplete(std::string_view buffer) {
  // Most records hold no quote at all: nothing can be left open.
  if (buffer.find(kQuote) == std::string_view::npos) return true;
  thread_local std::string withoutPairsBuffer, withoutGroupsBuffer;
  if (buffer.find(',') != std::string_view::npos) {
    const std::string_view withoutPairs = RemoveAll(buffer, "\"\"", withoutPairsBuffer);
    size_t last = withoutPairs.rfind(kQuote);
    if (last == std::string_view::npos) return true;
    if (last == 0) return false;
    const std::string_view withoutGroups = RemoveAll(withoutPairs, "\",\"", withoutGroupsBuffer);
    last = withoutGroups.rfind(kQuote);
    // Only quote-comma-quote groups: every quote is paired, so the record is whole.
    if (last == std::string_view::npos) return true;
    return !(last == 0 || withoutGroups[last - 1] == ',');
  }
  if (CountQuotes(buffer) % 2 == 0) return true;
  if (!buffer.starts_with(kQuote) || buffer.size() == 1) return false;
  return RemoveAll(buffer.substr(1), "\"\"", withoutPairsBuffer).find(kQuote) != std::string_view::npos;
}

CSVLoader::Record CSVLoader::SplitRecord(std::string_view record) {
  Record fields;
  SplitRecordInto(record, fields);
  return fields;
}

void CSVLoader::SplitRecordInto(std::string_view record, Record& fields) {
  std::string_view rest = record;
  while (!rest.empty()) {
    size_t consumed = 0;
    fields.push_back(TakeField(rest, consumed));
    rest.remove_prefix(consumed);
    if (rest == ",") break;  // a trailing comma ends the record without an empty last field
    if (rest.starts_with(',')) rest.remove_prefix(1);
  }
}

const std::vector<CSVLoader::Record>& CSVLoader::CheckedTable() const {
  if (!table) throw CSVLoaderError(kNotInitialized);
  return *table;
}

const std::vector<CSVLoader::Record>& CSVLoader::Table() const {
  static const std::vector<Record> empty;
  return table ? *table : empty;
}

std::vector<CSVLoader::Record> CSVLoader::TakeTable() {
  std::vector<Record> records = table ? std::move(*table) : std::vector<Record>();
  table.reset();
  return records;
}

int CSVLoader::GetRows() const { return static_cast<int>(CheckedTable().size()); }

int CSVLoader::GetCols() const {
  const auto& rows = CheckedTable();
  if (rows.empty()) throw CSVLoaderError(kEmptyTable);
  return static_cast<int>(rows.front().size());
}

std::string CSVLoader::GetValueAt(int col, int row) const {
  const auto& rows = CheckedTable();
  if (rows.empty()) throw CSVLoaderError(kEmptyTable);
  if (row < 0 || static_cast<size_t>(row) >= rows.size()) throw CSVLoaderError(kRowOutOfRange);
  if (col < 0 || static_cast<size_t>(col) >= rows.front().size()) throw CSVLoaderError(kColOutOfRange);
  const Record& record = rows[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < record.size() ? record[static_cast<size_t>(col)] : std::string();
}

}  // namespace Corvane
