#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"

// Nothing includes this file: no layout attaches these, and nothing calls them.

// Gives its object a place in the drawing order.
class OrderSetter : public engine::Component {
public:
    explicit OrderSetter(int sortingOrder) : sortingOrder(sortingOrder) {}

    void Orderset(int order) { object->order = sortingOrder = order; }
    void Awake() override { Orderset(sortingOrder); }

    int sortingOrder;
};

// Gives one order to every OrderSetter on and below its object's parent.
class OrderSetting : public engine::Component {
public:
    void SetOrder(int order) {
        for (OrderSetter* setter : object->Parent()->GetAllInChildren<OrderSetter>()) setter->Orderset(order);
    }
};

// Gives its object's sprite one of the drawings, and goes.
class RandomSprite : public engine::Component {
public:
    explicit RandomSprite(std::vector<std::string> sprites) : sprites(std::move(sprites)) {}

    void Start() override {
        object->Get<engine::Sprite>()->SetArt(engine::Random().Pick(sprites));
        Remove();
    }

    std::vector<std::string> sprites;
};

// Lets gestures through the interface, or not.
class UICompatibility : public engine::Component {
public:
    void SetCompatibility(bool on) { engine::GetInput().uiDetection = on; }
};
