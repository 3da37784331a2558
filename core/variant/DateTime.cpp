/*
 * Converts durations and dates between text and counts of 100 ns ticks, ten million to the second.
 * Parsing moves a Reader over the trimmed text, checks the fields and then adds up ticks;
 * formatting divides them out again, with Civil undoing DayNumber. Text that does not fit gives
 * nullopt. An offset is kept beside the ticks and not applied to them here, so they follow the
 * clock time as written.
 */
#include "core/variant/DateTime.h"

#include <fmt/format.h>

#include <cctype>
#include <limits>

#include "core/variant/NumberText.h"

namespace Nimbra::Structs {
namespace {

constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

// Century years need the 400 rule: 1900 is not a leap year, 2000 is.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// m must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days since 0001-01-01 of a proleptic Gregorian date (valid fields only).
std::int64_t DayNumber(int y, int m, int d) {
  std::int64_t days = 0;
  const int py = y - 1;
  // 365 days for each full year before y, plus their leap days. For 2001, py is 2000: 730000 + 500
  // - 20 + 5 = 730485.
  days += static_cast<std::int64_t>(py) * 365 + py / 4 - py / 100 + py / 400;
  for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
  return days + d - 1;
}

// The inverse of DayNumber, for day numbers from 0, which is 0001-01-01.
void Civil(std::int64_t dayNumber, int& y, int& m, int& d) {
  // 400-year cycles of 146097 days, then 100-, 4- and 1-year steps.
  std::int64_t n = dayNumber;
  const std::int64_t y400 = n / 146097;
  n %= 146097;
  std::int64_t y100 = n / 36524;
  // The last day of a 400-year cycle has n = 146096, exactly 4 * 36524, which would start a fifth
  // century. Capping at 3 leaves n = 36524, and the steps below arrive at 31 December of year 400.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  const std::int64_t y4 = n / 1461;
  n %= 1461;
  std::int64_t y1 = n / 365;
  // Likewise the last day of a leap year closing a four-year group: n = 1460 gives 4, and the cap
  // leaves 365, the 366th day counted from 0.
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  y = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  m = 1;
  while (n >= DaysInMonth(y, m)) n -= DaysInMonth(y, m++);
  d = static_cast<int>(n) + 1;
}

// A small cursor over the text being parsed.
struct Reader {
  std::string_view s;
  std::size_t i = 0;
  bool Done() const { return i >= s.size(); }
  bool Peek(char c) const { return i < s.size() && s[i] == c; }
  // Advances only on a match, so callers can try one character after another.
  bool Take(char c) {
    if (!Peek(c)) return false;
    ++i;
    return true;
  }
  // Reads between min and max digits.
  std::optional<std::int64_t> Digits(int min, int max, int* count = nullptr) {
    std::int64_t v = 0;
    int n = 0;
    // Stops at max and leaves further digits unread: "123" with max 2 gives 12, and the 3 then
    // fails the caller's next check. The cast is needed because isdigit is undefined for negative
    // char values.
    while (n < max && i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      v = v * 10 + (s[i++] - '0');
      ++n;
    }
    if (count) *count = n;
    // The digits already read are not given back, so a failure here has to end the whole parse, as
    // it does in the callers.
    if (n < min) return std::nullopt;
    return v;
  }
};

// Fraction digits after the point, as ticks (at most seven digits are significant).
std::optional<std::int64_t> FractionTicks(Reader& r) {
  int count = 0;
  // An eighth digit stays in the reader: DateTime::Parse skips it, while TimeSpan::Parse refuses
  // the text.
  auto digits = r.Digits(1, 7, &count);
  if (!digits) return std::nullopt;
  std::int64_t ticks = *digits;
  // Pads to seven places: ".25" reads 25 with count 2, and five tens make 2500000 ticks, a quarter
  // of a second.
  for (int k = count; k < 7; ++k) ticks *= 10;
  return ticks;
}

}  // namespace

// ---- TimeSpan ----

std::string TimeSpan::ToString() const {
  std::string out;
  // Negated as unsigned because the smallest int64 has no positive counterpart.
  std::uint64_t t = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  if (ticks_ < 0) out += '-';
  const std::uint64_t days = t / TicksPerDay;
  t %= TicksPerDay;
  // Days and fraction appear only when nonzero: 36 hours gives "1.12:00:00".
  if (days) out += fmt::format("{}.", days);
  out += fmt::format("{:02}:{:02}:{:02}", t / TicksPerHour, t % TicksPerHour / TicksPerMinute,
                     t % TicksPerMinute / TicksPerSecond);
  if (const std::uint64_t fraction = t % TicksPerSecond) out += fmt::format(".{:07}", fraction);
  return out;
}

// Takes d, h:m, h:m:s or h:m:s.f, the timed forms optionally with "d." in front and all with an
// optional minus. "1.02:03" is one day, two hours and three minutes.
std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  Reader r{Text::Trim(text)};
  if (r.s.empty()) return std::nullopt;
  const bool negative = r.Take('-');
  // Eight digits are enough for the largest day count, 10675199. Whether the number means days or
  // hours depends on the next character.
  auto first = r.Digits(1, 8);
  if (!first) return std::nullopt;
  std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  if (r.Done()) {
    days = *first;  // a bare number is a count of days
  } else {
    if (r.Take('.')) {
      days = *first;
      auto h = r.Digits(1, 2);
      if (!h) return std::nullopt;
      hours = *h;
    } else {
      hours = *first;
    }
    if (!r.Take(':')) return std::nullopt;
    auto m = r.Digits(1, 2);
    if (!m) return std::nullopt;
    minutes = *m;
    if (r.Take(':')) {
      auto sec = r.Digits(1, 2);
      if (!sec) return std::nullopt;
      seconds = *sec;
      if (r.Take('.')) {
        auto f = FractionTicks(r);
        if (!f) return std::nullopt;
        fraction = *f;
      }
    }
    // Hours do not carry into days, so "24:00" is refused and has to be written "1.00:00".
    if (!r.Done() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  }
  // The magnitude in unsigned ticks, refused when it leaves the range of a duration
  // (-10675199.02:48:05.4775808 to 10675199.02:48:05.4775807).
  const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  const auto dayTicks = static_cast<std::uint64_t>(TicksPerDay);
  // Tested by division first, so that the multiplication below cannot wrap.
  if (static_cast<std::uint64_t>(days) > limit / dayTicks) return std::nullopt;
  const std::uint64_t within =
      static_cast<std::uint64_t>(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction);
  const std::uint64_t whole = static_cast<std::uint64_t>(days) * dayTicks;
  // within is less than a day, so the subtraction cannot wrap, whereas whole + within could pass
  // the limit.
  if (whole > limit - within) return std::nullopt;
  const std::uint64_t magnitude = whole + within;
  // Two's complement negation of the magnitude, done unsigned so that the minimum fits.
  return TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
}

// ---- DateTime ----

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind, int offsetMinutes) {
  // The month is checked before DaysInMonth uses it as an index; the order of these tests matters.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (fractionTicks < 0 || fractionTicks >= TimeSpan::TicksPerSecond) return std::nullopt;
  if (offsetMinutes < -14 * 60 || offsetMinutes > 14 * 60) return std::nullopt;
  const std::int64_t ticks = DayNumber(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fractionTicks;
  return DateTime(ticks, kind, offsetMinutes);
}

// Writes all seven fraction digits, so Parse gets the same ticks back. An Unspecified time has no
// suffix.
std::string DateTime::ToRoundTripString() const {
  int y, m, d;
  Civil(ticks_ / TimeSpan::TicksPerDay, y, m, d);
  const std::int64_t t = ticks_ % TimeSpan::TicksPerDay;
  std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", y, m, d, t / TimeSpan::TicksPerHour,
                                t % TimeSpan::TicksPerHour / TimeSpan::TicksPerMinute,
                                t % TimeSpan::TicksPerMinute / TimeSpan::TicksPerSecond, t % TimeSpan::TicksPerSecond);
  if (kind_ == DateTimeKind::Utc) out += 'Z';
  if (kind_ == DateTimeKind::Offset) {
    // The sign is written separately because hours alone can lose it: -30 minutes has 0 hours but
    // must read "-00:30".
    const int magnitude = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    out += fmt::format("{}{:02}:{:02}", offsetMinutes_ < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  }
  return out;
}

// Month first, without fraction, kind or offset, so parsing this text gives an Unspecified time in
// whole seconds.
std::string DateTime::ToString() const {
  int y, m, d;
  Civil(ticks_ / TimeSpan::TicksPerDay, y, m, d);
  const std::int64_t t = ticks_ % TimeSpan::TicksPerDay;
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", m, d, y, t / TimeSpan::TicksPerHour,
                     t % TimeSpan::TicksPerHour / TimeSpan::TicksPerMinute,
                     t % TimeSpan::TicksPerMinute / TimeSpan::TicksPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Reader r{Text::Trim(text)};
  if (r.s.empty()) return std::nullopt;
  int year = 0, month = 0, day = 0;
  int count = 0;
  auto first = r.Digits(1, 4, &count);
  if (!first) return std::nullopt;
  // The length of the first number decides the order: "2024-3-5" starts with the year, "3/5/2024"
  // with the month.
  if (count == 4) {  // yyyy-MM-dd or yyyy/MM/dd
    const char sep = r.Peek('/') ? '/' : '-';
    auto mo = r.Take(sep) ? r.Digits(1, 2) : std::nullopt;
    // A missing part passes on as nullopt, so one test of da covers both; sep must match both
    // times, so "2024/03-05" fails.
    auto da = mo && r.Take(sep) ? r.Digits(1, 2) : std::nullopt;
    if (!da) return std::nullopt;
    year = static_cast<int>(*first), month = static_cast<int>(*mo), day = static_cast<int>(*da);
  } else {  // MM/dd/yyyy
    auto da = r.Take('/') ? r.Digits(1, 2) : std::nullopt;
    auto ye = da && r.Take('/') ? r.Digits(4, 4) : std::nullopt;
    if (!ye) return std::nullopt;
    month = static_cast<int>(*first), day = static_cast<int>(*da), year = static_cast<int>(*ye);
  }
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
  int offset = 0;
  if (!r.Done()) {
    if (!r.Take('T') && !r.Take(' ')) return std::nullopt;
    auto h = r.Digits(1, 2);
    // Minutes are required once a time begins, so "2024-03-05T12" is refused.
    auto mi = h && r.Take(':') ? r.Digits(2, 2) : std::nullopt;
    if (!mi) return std::nullopt;
    hour = static_cast<int>(*h), minute = static_cast<int>(*mi);
    if (r.Take(':')) {
      auto s = r.Digits(2, 2);
      if (!s) return std::nullopt;
      second = static_cast<int>(*s);
      if (r.Take('.')) {
        auto f = FractionTicks(r);
        if (!f) return std::nullopt;
        fraction = *f;
        while (!r.Done() && std::isdigit(static_cast<unsigned char>(r.s[r.i]))) ++r.i;  // beyond 100 ns
      }
    }
    if (r.Take('Z')) {
      kind = DateTimeKind::Utc;
    } else if (r.Peek('+') || r.Peek('-')) {
      const bool west = r.s[r.i++] == '-';
      auto oh = r.Digits(2, 2);
      if (!oh) return std::nullopt;
      // The colon is optional: "+05:30" and "+0530" both give 330 minutes, and a minus makes it
      // -330.
      r.Take(':');
      auto om = r.Digits(2, 2);
      if (!om) return std::nullopt;
      kind = DateTimeKind::Offset;
      offset = static_cast<int>(*oh * 60 + *om) * (west ? -1 : 1);
    }
    if (!r.Done()) return std::nullopt;
  }
  // Calendar limits are checked here, not while reading: "2023-02-29" reads well but FromParts
  // refuses it.
  auto result = FromParts(year, month, day, hour, minute, second, fraction, kind, offset);
  if (result && result->Ticks() > kMaxTicks) return std::nullopt;
  return result;
}

}  // namespace Nimbra::Structs
