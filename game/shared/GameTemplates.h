#pragma once
// The object templates the screens share (loading panel, settings, rating, cross-promotion).

namespace Tinselle {

/// Registers every shared template (idempotent).
void RegisterGameTemplates();

}  // namespace Tinselle
