#pragma once
// CSVLoader: the framework's own CSV reader, used to import the localisation table. A record
// may span lines (a quoted field holding line breaks keeps them as CR LF), lines starting with
// "#" are comments, and a record that ends with a comma has no empty last field.
//
// Quoted fields follow the usual CSV rule: the text between the quotes, a doubled quote inside
// standing for one quote; characters after the closing quote (up to the next comma) are kept as
// they are; a quote that never closes takes the rest of the record. A record made only of
// quote-comma-quote groups is complete.
//
// A record left open (an unclosed quote: still open at the end of the text, or after
// kMaxRecordLines lines) ends the reading there: the records before it are kept, the open one
// and everything after it are not, and Error() names the line where the open record began. So
// one typo cannot turn the rest of the file into junk records. Misuse (reading before a file
// was read, out-of-range cells) throws CSVLoaderError with the messages below.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

/// The error CSVLoader raises on misuse; what() is one of the fixed messages.
class CSVLoaderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CSVLoader {
 public:
  static constexpr const char* kNotInitialized = "table尚未初始化,请检查是否成功读取";
  static constexpr const char* kEmptyTable = "table内容为空";
  static constexpr const char* kRowOutOfRange = "参数错误：row大于最大列";
  static constexpr const char* kColOutOfRange = "参数错误：col大于最大行";

  /// A record still open after this many lines or bytes ends the reading with an error.
  static constexpr int kMaxRecordLines = 256;
  static constexpr size_t kMaxRecordBytes = 256 * 1024;

  using Record = std::vector<std::string>;

  /// Reads the whole file into the table. encoding: "UTF-8" (the only one supported; others are
  /// read as UTF-8 with a warning). Throws std::filesystem::filesystem_error when it cannot open.
  void ReadFile(const std::string& fileName, std::string_view encoding);
  /// ReadFile with UTF-8.
  void ReadUTF8File(const std::string& fileName);
  /// Reads records from text already in memory (a leading UTF-8 byte-order mark is skipped).
  void ReadText(std::string_view text);

  /// Number of records.
  int GetRows() const;
  /// Number of fields of the first record.
  int GetCols() const;
  /// Field col of record row (both from 0). A record shorter than the first gives "" for the
  /// fields it lacks.
  std::string GetValueAt(int col, int row) const;
  /// Reads the next record of the open text and returns its fields; nothing at the end.
  std::optional<Record> getLineContentVector();
  /// Every record read (empty before any read).
  const std::vector<Record>& Table() const;
  /// The records read, moved out (the loader is then as before any read).
  std::vector<Record> TakeTable();
  /// Why the last read stopped before the end of the text (a record left open), or empty when
  /// it read the whole text. The reason is logged as an error too.
  const std::string& Error() const { return error_; }
  /// The line (from 1) where the record left open began; 0 when the whole text was read.
  int OpenRecordLine() const { return openRecordLine_; }

  /// Splits one complete record into its fields.
  static Record SplitRecord(std::string_view record);
  /// Whether the text read so far is a complete record (it may need more lines).
  static bool IsRecordComplete(std::string_view buffer);

 private:
  /// The next record of the text being read: a view of its line, or of record_ when it spans
  /// several. Nothing at the end, or when a record is left open (Error() says why).
  std::optional<std::string_view> NextRecord();
  static void SplitRecordInto(std::string_view record, Record& fields);
  const std::vector<Record>& CheckedTable() const;

  std::string_view rest_;  // the text not read yet (empty outside a read)
  std::string record_;     // the lines of a record that spans several, joined
  Record vContent;
  std::optional<std::vector<Record>> table;
  int linesRead_ = 0;
  int openRecordLine_ = 0;
  std::string error_;
};

}  // namespace Corvane
