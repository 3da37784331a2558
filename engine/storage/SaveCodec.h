#pragma once
// The byte form of saved values and records inside the save file. Little-endian, floats by
// their IEEE bits, so every value comes back bit for bit. Decoding checks every length: the
// bytes come from a file on the device and may be damaged.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SaveRecord.h"

namespace Engine::SaveCodec {

/// The payload of one value (its kind is stored beside it).
std::string EncodeValue(const SaveValue& value);
/// The value of a payload, or nothing when the bytes do not form a value of that kind.
std::optional<SaveValue> DecodeValue(SaveKind kind, std::string_view bytes);

/// A record: entry count, then per entry key, kind and payload, in the record's order.
std::string EncodeRecord(const SaveRecord& record);
/// The record, or nothing when the bytes are damaged (bad length, unknown kind, repeated key,
/// trailing bytes).
std::optional<SaveRecord> DecodeRecord(std::string_view bytes);

}  // namespace Engine::SaveCodec
