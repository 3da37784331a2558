#pragma once
// DUObject: the base of every saveable scene component. Its record lives in the save file under
// the scene object's name (the object ID). Load applies the record, or the never-saved defaults;
// Save builds a fresh record through Serialize and stores it; Delete erases
// the record and writes the file; Destroy deletes and then destroys the scene object. Serialize
// only fills a record (each kind adds its keys, then its base's); Save stores what it filled.
#include <string>

#include "engine/scene/Component.h"
#include "engine/storage/SaveRecord.h"

class DUObject : public Engine::Behaviour {
 public:
  /// Serializes into a new empty record and stores it under the object ID.
  virtual void Save();
  /// Erases this object's record and writes the save file.
  virtual void Delete();
  /// Delete, then destroys the scene object (at the end of the frame).
  virtual void Destroy();
  /// Adds this object's keys to the record; stores nothing.
  virtual void Serialize(Engine::SaveRecord& dict);
  /// Applies a loaded record.
  virtual void Deserialize(const Engine::SaveRecord& dict);
  /// Sets the state of an object that was never saved.
  virtual void DefaultData();

  /// Deserialize with the stored record, or DefaultData when there is none.
  void Load();
  /// The object ID: the scene object's name.
  const std::string& ObjectName() const;
};
