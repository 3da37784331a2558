#pragma once
// Which plain-bus messages were broadcast, and in what order: while the record lives, each
// broadcast of a message it listens to is written down, by the message's name or by a label
// the test gives it.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bus/MessagerCenter.h"
#include "engine/scene/Object.h"

namespace Testing {

class HeardMessages {
 public:
  /// A message to listen to and what to write down when it is heard.
  struct Listen {
    std::string message;
    std::string label;
  };
  /// Listens to each message of names, written down by its name.
  explicit HeardMessages(std::initializer_list<const char*> names) {
    for (const char* name : names) ears_.push_back(std::make_unique<Ear>(name, name, heard));
  }
  /// Listens to each message of listens, written down by its label.
  explicit HeardMessages(std::initializer_list<Listen> listens) {
    for (const Listen& l : listens) ears_.push_back(std::make_unique<Ear>(l.message, l.label, heard));
  }
  HeardMessages(const HeardMessages&) = delete;
  HeardMessages& operator=(const HeardMessages&) = delete;

  /// What was heard, oldest first.
  std::vector<std::string> heard;

 private:
  class Ear : public Engine::Object {
   public:
    Ear(std::string message, std::string label, std::vector<std::string>& log)
        : message_(std::move(message)), label_(std::move(label)), log_(log) {
      Nimbra::MessagerCenter<>::Register(message_, {this, &Ear::Heard});
    }
    ~Ear() override { Nimbra::MessagerCenter<>::UnRegister(message_, {this, &Ear::Heard}); }

   private:
    void Heard() { log_.push_back(label_); }
    std::string message_;
    std::string label_;
    std::vector<std::string>& log_;
  };
  std::vector<std::unique_ptr<Ear>> ears_;
};

}  // namespace Testing
