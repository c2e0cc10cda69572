// The component behind every canvas, on each platform: AWT's, whose window JAWT names.
#pragma once

#include <jni.h>

#include <optional>

#include "bridge/javarefs.h"
#include "platform/window.h"

namespace limner {

// A java.awt.Component, whose window is found through JAWT. It is not kept alive, and may be null until a flip.
class awtcomponent final : public component {
public:
    awtcomponent(JNIEnv* env, jobject object);

    std::unique_ptr<devicecontext> getdc() override;

private:
    std::optional<weakref> java_canvas;
};

}  // namespace limner
