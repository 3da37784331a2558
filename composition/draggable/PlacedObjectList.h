#pragma once
// How a placed object of the main screen is kept: listed with its template name in
// "objectDictionary" (so the screen rebuilds it at the next start) and its record stored under
// its ID. The plain and the box draggables both save and go away through here.
#include <string>

#include "save/DUTransform.h"

namespace PlacedObjectList {

/// Lists object under templateName, then stores its record (the file is the caller's to write).
void Save(DUTransform& object, const std::string& templateName);
/// Takes object off the list, erases its record, writes the file and destroys the object.
void Destroy(DUTransform& object);

}  // namespace PlacedObjectList
