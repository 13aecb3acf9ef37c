#pragma once
// A small burst where the player touches the screen: a copy of the template object at
// the pointer, removed deleteTime seconds later.

#include "platform/controller.h"

namespace deguchi {

class TapEffect : public Controller {
public:
    ObjectRef tapEffect;  // the template, kept hidden in the scene
    float deleteTime = 1.0f;

    void update(float dt) override;

private:
    void Animate(Object& burst);
    bool reported_missing_ = false;
};

}  // namespace deguchi
