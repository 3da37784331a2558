/*
 * Checks CSV reading at three levels: splitting one record into fields, deciding whether a
 * buffered record is complete, and building whole tables from text or a file. The first two are
 * static calls run over lists of cases; the others need a loader that has read something before it
 * is queried. Lines inside an open quote are joined with CR LF, so expected values hold "\r\n"
 * even where the input had a bare LF. Failure shows as a CSVLoaderError for misuse, a filesystem
 * error for a file that can't be opened, or a logged line number for a quote that never closes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/localization/CSVLoader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

using Corvane::CSVLoader;
using Corvane::CSVLoaderError;

namespace {

// Q stands for a double quote, so the cases read like the record texts they are.
std::string Q(std::string text) {
  // Every capital Q is replaced, so a case passed through here can't contain that letter itself.
  for (char& c : text)
    if (c == 'Q') c = '"';
  return text;
}

// Uses a new loader for each text and returns the table by value, since the loader is gone when
// the call ends.
std::vector<std::vector<std::string>> Read(const std::string& text) {
  CSVLoader loader;
  loader.ReadText(text);
  return loader.Table();
}

struct SplitCase {
  std::string record;
  std::vector<std::string> fields;
};

TEST(CSVLoaderTest, SplitsRecordsIntoFields) {
  // An empty field after the last comma is dropped, so "a,b," gives two fields and "a,," gives "a"
  // and one empty; empty fields at the front or in the middle stay. A quote opens a field only as
  // its first character: after a leading space, the quotes are kept as text.
  const std::vector<SplitCase> cases = {
      {"a,b,c", {"a", "b", "c"}},
      {"a,,b", {"a", "", "b"}},
      {"a,b,", {"a", "b"}},
      {",a", {"", "a"}},
      {"a,,", {"a", ""}},
      {Q("key,QHello, worldQ"), {"key", "Hello, world"}},
      {Q("k,QQ,z"), {"k", "", "z"}},
      {Q("k, QxQ"), {"k", Q(" QxQ")}},
      {Q("k,Qline1\r\nline2Q,z"), {"k", "line1\r\nline2", "z"}},
      // Doubled quotes inside a quoted field stand for one quote.
      {Q("QaQQbQ"), {Q("aQb")}},
      {Q("QHe said QQhiQQQ"), {Q("He said QhiQ")}},
      // Text after the closing quote is kept as written; a quote that never closes takes the rest.
      {Q("QabcQdef,x"), {"abcdef", "x"}},
      {Q("Qopen, still open"), {"open, still open"}},
      {Q("Q,Q"), {","}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CSVLoader::SplitRecord(c.record), c.fields) << c.record;
  }
}

TEST(CSVLoaderTest, JoinsLinesUntilTheRecordIsComplete) {
  const auto table = Read(Q("k,Qline1\nline2Q,z\n# a comment\nnext,one\n\nlast,row"));
  // The comment line leaves no trace, but the blank line becomes a record without fields.
  const std::vector<std::vector<std::string>> expected = {
      {"k", "line1\r\nline2", "z"}, {"next", "one"}, {}, {"last", "row"}};
  EXPECT_EQ(table, expected);
}

TEST(CSVLoaderTest, RecordCompletenessFollowsTheQuotes) {
  // A doubled quote inside a quoted field does not close it: "ab"" is still open, while "a""" has
  // a pair followed by the real closing quote.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"a,b", true},      {Q("a,Qb"), false}, {Q("Qa,b"), false}, {Q("a,QbQ"), true},      {Q("Q,Q"), true},
      {Q("QQ"), true},    {Q("Q"), false},    {Q("abQ"), false},  {Q("QabQQ"), false},     {Q("QaQb"), true},
      {Q("QaQbQ"), true}, {Q("QaQQQ"), true}, {"", true},         {Q("k,Qx\r\nyQ"), true}, {Q("k,Qx\r\ny"), false},
  };
  for (const auto& [buffer, complete] : cases) EXPECT_EQ(CSVLoader::IsRecordComplete(buffer), complete) << buffer;
}

TEST(CSVLoaderTest, ReadsCrLfFilesAndSkipsTheByteOrderMark) {
  // Without the skip, the first header cell would be the mark plus "key" and would not match by
  // name. The letter after \xBF must not be a hex digit, or the escape would swallow it.
  const auto table = Read("\xEF\xBB\xBFkey,English\r\nhi,Hello\r\n");
  const std::vector<std::vector<std::string>> expected = {{"key", "English"}, {"hi", "Hello"}};
  EXPECT_EQ(table, expected);
}

// Lines end at LF; one CR before it goes, any other CR stays; the last line needs no LF. A file
// reads exactly as the same text does.
TEST(CSVLoaderTest, LinesSplitTheSameWayFromAFileAndFromText) {
  struct Case {
    std::string text;
    std::vector<std::vector<std::string>> records;
  };
  // A final LF ends the last record and doesn't start another, so "a,b" and "a,b\n" read alike,
  // while "\n" alone is one empty record and empty text is none.
  const std::vector<Case> cases = {
      {"", {}},
      {"\xEF\xBB\xBF", {}},
      {"\n", {{}}},
      {"\r\n\r\n", {{}, {}}},
      {"a,b", {{"a", "b"}}},
      {"a,b\n", {{"a", "b"}}},
      {"a\rb,c\r\r\n", {{"a\rb", "c\r"}}},
      {"\xEF\xBB\xBF#c\nk,v", {{"k", "v"}}},
      {"\xEF\xBB\xBF\xEF\xBB\xBFk", {{"\xEF\xBB\xBFk"}}},  // only the first mark is skipped
      // A comment line inside an open record is skipped too.
      {Q("k,Qx\n# inside\nyQ\nz"), {{"k", "x\r\ny"}, {"z"}}},
  };
  Testing::TempFolder folder("tinselle-csv");
  const std::string path = (std::filesystem::path(folder.Path()) / "table.csv").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Read(c.text), c.records);
    // Binary mode keeps the CR and LF bytes as written on platforms that translate line ends. The
    // unnamed stream is closed at the end of this statement, so the file is complete before the
    // loader opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    CSVLoader loader;
    loader.ReadUTF8File(path);
    EXPECT_EQ(loader.Table(), c.records);
  }
}

TEST(CSVLoaderTest, MisuseRaisesTheFixedMessages) {
  // Returns the message of a CSVLoaderError, or "no error" if the call succeeds, so both outcomes
  // compare as text. An exception of another type passes through and fails the test.
  auto message = [](auto&& call) {
    try {
      call();
    } catch (const CSVLoaderError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  CSVLoader unread;
  EXPECT_EQ(message([&] { unread.GetRows(); }), CSVLoader::kNotInitialized);
  EXPECT_EQ(message([&] { unread.GetCols(); }), CSVLoader::kNotInitialized);
  EXPECT_EQ(message([&] { unread.GetValueAt(0, 0); }), CSVLoader::kNotInitialized);

  // Reading empty text counts as reading: the row count is a valid 0, but there is no first record
  // to give a column count.
  CSVLoader empty;
  empty.ReadText("");
  EXPECT_EQ(empty.GetRows(), 0);
  EXPECT_EQ(message([&] { empty.GetCols(); }), CSVLoader::kEmptyTable);
  EXPECT_EQ(message([&] { empty.GetValueAt(0, 0); }), CSVLoader::kEmptyTable);

  CSVLoader loader;
  loader.ReadText("key,English,French\nshort,Hi\n");
  EXPECT_EQ(loader.GetRows(), 2);
  // The width comes from the header's three fields, although the second record has only two.
  EXPECT_EQ(loader.GetCols(), 3);
  EXPECT_EQ(loader.GetValueAt(1, 1), "Hi");
  // The column comes first and the row second, both from zero. Column 2 is within the table's
  // width, so it is valid even though "short,Hi" ends at column 1.
  EXPECT_EQ(loader.GetValueAt(2, 1), "");  // shorter record: empty, never past its end
  EXPECT_EQ(message([&] { loader.GetValueAt(0, 2); }), CSVLoader::kRowOutOfRange);
  EXPECT_EQ(message([&] { loader.GetValueAt(3, 0); }), CSVLoader::kColOutOfRange);
  EXPECT_EQ(message([&] { loader.GetValueAt(-1, 0); }), CSVLoader::kColOutOfRange);
}

TEST(CSVLoaderTest, AFileThatCannotBeOpenedRaisesAFileError) {
  CSVLoader loader;
  EXPECT_THROW(loader.ReadUTF8File("/nonexistent/tinselle/localization.csv"), std::filesystem::filesystem_error);
}

TEST(CSVLoaderTest, ReadsRecordByRecordFromTheOpenText) {
  CSVLoader loader;
  loader.ReadText("a,b");
  EXPECT_FALSE(loader.getLineContentVector().has_value());  // ReadText consumed everything
}

}  // namespace

namespace {

TEST(CSVLoaderTest, AnUnclosedQuoteEndsTheReadingAtTheLineWhereItsRecordBegan) {
  // One typo before many more records: they must not come back as junk records.
  std::string text = "# comment\nkey,English\nbroken,\"never closed\n";
  // Runs past kMaxRecordLines, so the open record meets the line limit before the text ends. The
  // second case below is short and meets the end of the text instead.
  for (int i = 0; i < CSVLoader::kMaxRecordLines + 10; ++i) text += "line" + std::to_string(i) + ",Text\n";
  text += "hello,Hello\n";
  struct Case {
    std::string text;
    int openLine;
  };
  const Case cases[] = {{text, 3}, {Q("a,b\nk,Qnever closed\nmore"), 2}, {"a,b\nc,d\n", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openLine);
    Testing::LogCapture log;
    CSVLoader loader;
    loader.ReadText(c.text);
    EXPECT_EQ(loader.OpenRecordLine(), c.openLine);
    const auto& table = loader.Table();
    if (c.openLine == 0) {
      EXPECT_TRUE(loader.Error().empty());
      EXPECT_EQ(table.size(), 2u);
      EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
      continue;
    }
    // Just the header or "a,b" remains; neither the broken record nor the lines after it become
    // rows.
    ASSERT_EQ(table.size(), 1u) << "only the records before the open one";
    EXPECT_NE(loader.Error().find("line " + std::to_string(c.openLine)), std::string::npos) << loader.Error();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "line " + std::to_string(c.openLine)));
  }
}

}  // namespace
