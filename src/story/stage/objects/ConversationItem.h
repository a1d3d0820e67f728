#pragma once

#include "story/stage/objects/LevelItem.h"

class Model;

/// A spot of a place on which the camera can be framed. It may hold a character, and never reacts to taps.
/// GL thread only.
class ConversationItem : public LevelItem {
public:
    using LevelItem::init;
    bool init(EngineDictionary* entry, GameLayer* layer) override;

    /// Stands the model on the middle of the bottom edge, and takes its size. Null changes nothing.
    void addModel(Model* held);
    /// Null for the id 0, and for a character without a record.
    Model* getModel() const { return model; }

private:
    bool flipX = false;
    AutoManagedPtr<Model> model;
};
