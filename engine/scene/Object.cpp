/*
 * Numbers objects from 1 upward and marks the shared life token dead when an object is destroyed.
 */
#include "engine/scene/Object.h"

namespace Engine {
namespace {
int NextInstanceId() {
  static int next = 0;
  return ++next;
}
}  // namespace

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(NextInstanceId()), token_(std::make_shared<LifeToken>()) {}

Object::~Object() { token_->alive = false; }

}  // namespace Engine
