#pragma once
// How a placed object of the main screen is kept: listed with its template name in
// "objectDictionary" (so the screen rebuilds it at the next start) and its record stored under
// its ID. The plain and the box draggables both save and go away through here, and a box object
// is stored whenever its PlacedObject says a change is complete.
#include <string>

#include "save/DUTransform.h"

class PlacedObject;

namespace PlacedObjectSaver {

/// Lists object under templateName, then stores its record (the file is the caller's to write).
void Save(DUTransform& object, const std::string& templateName);
/// Takes object off the list, erases its record, writes the file and destroys the object.
void Destroy(DUTransform& object);
/// From now on each completed change of placed saves object (its own Save) and writes the file.
void StoreOnCommit(PlacedObject& placed, DUTransform& object);

}  // namespace PlacedObjectSaver
