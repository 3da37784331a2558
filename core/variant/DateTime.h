#pragma once
// DateTime and TimeSpan: a calendar instant and a duration in ticks of 100 ns, the resolution of
// the game's stored date texts. A date keeps the zone it was written in (none, UTC, or a fixed
// offset) so that its ISO 8601 text reads back unchanged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbra::Structs {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<std::int64_t>(s * TicksPerSecond)); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr bool operator==(const TimeSpan&) const = default;
  constexpr auto operator<=>(const TimeSpan&) const = default;

  /// The constant form [-][d.]hh:mm:ss[.fffffff].
  std::string ToString() const;
  /// [-]d, or [-][d.]hh:mm[:ss[.f…]] (up to seven fraction digits), blanks around allowed.
  static std::optional<TimeSpan> Parse(std::string_view text);

 private:
  std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Offset };

class DateTime {
 public:
  constexpr DateTime() = default;
  /// Ticks since 0001-01-01 00:00:00 in the date's own zone.
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0)
      : ticks_(ticks), kind_(kind), offsetMinutes_(kind == DateTimeKind::Offset ? offsetMinutes : 0) {}
  /// From calendar fields; nullopt when a field is out of range.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           std::int64_t fractionTicks = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  /// Minutes east of UTC for DateTimeKind::Offset; 0 otherwise.
  constexpr int OffsetMinutes() const { return offsetMinutes_; }
  /// Equal when the clock readings are equal (the zone is not compared).
  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }

  /// The round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" plus "Z" or "+hh:mm" when zoned.
  std::string ToRoundTripString() const;
  /// The default display form "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  /// ISO 8601 dates and times ("yyyy-MM-dd", "T" or " ", "HH:mm[:ss[.f…]]", "Z" or "±hh[:]mm"),
  /// "yyyy/MM/dd …", and "MM/dd/yyyy[ HH:mm[:ss]]"; blanks around allowed.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  int offsetMinutes_ = 0;
};

}  // namespace Nimbra::Structs
