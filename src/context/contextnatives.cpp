// The life of a context, its callbacks and the counters.
#include "context/contextnatives.h"

#include <utility>

#include "bridge/faults.h"
#include "bridge/guarded.h"
#include "java/h.h"

using namespace limner;

namespace {

// The callbacks as methods of the context's Java object.
class javacallbacks final : public callbacks {
public:
    // Looks up the four method ids once, for use by every later callback. The class reference may
    // go at the end of the constructor, because method ids are not references and hold for as long
    // as the class stays loaded.
    javacallbacks(JNIEnv* env, jobject self) : javaobject(env, self) {
        const localref<jclass> type(env, jniresult(env->FindClass("h")));
        propertiesmethod = jniresult(env->GetMethodID(type.get(), "EA", "(S)Z"));
        pixelsmethod = jniresult(env->GetMethodID(type.get(), "MA", "(S)Z"));
        lowmemorymethod = jniresult(env->GetMethodID(type.get(), "ZA", "()V"));
        newobjectmethod = jniresult(env->GetMethodID(type.get(), "A", "()Ljava/lang/Object;"));
    }

    bool callback_EA(u16 id) override { return request(propertiesmethod, id); }
    bool callback_MA(u16 id) override { return request(pixelsmethod, id); }

    void callback_ZA() override {
        calljava(javaobject, [&](JNIEnv* env, jobject self) {
            env->CallVoidMethod(self, lowmemorymethod);
            // Only gives `calljava` a value to pass on; the Java method returns nothing, and the
            // result is ignored.
            return true;
        });
    }

    // The Java method is declared to return a plain Object, so the class is checked here, and
    // anything but a `ka` becomes null.
    jobject callback_newobject() override {
        jobject made = calljava(
            javaobject, [&](JNIEnv* env, jobject self) { return env->CallObjectMethod(self, newobjectmethod); });
        if (!made) return nullptr;
        // The callback is handed no environment, so it takes that of the native call in progress,
        // and must run inside one.
        JNIEnv* env = nativecall::current->env;
        const localref<jclass> shadow(env, jniresult(env->FindClass("ka")));
        return env->IsInstanceOf(made, shadow.get()) ? made : nullptr;
    }

private:
    // The Java methods take a signed short, so ids from 32768 up arrive negative: 40000 becomes
    // -25536. Masking with 0xFFFF on the Java side gives the id back.
    bool request(jmethodID method, u16 id) {
        return calljava(javaobject, [&](JNIEnv* env, jobject self) {
            return env->CallBooleanMethod(self, method, static_cast<jshort>(id)) == JNI_TRUE;
        });
    }

    weakref javaobject;
    jmethodID propertiesmethod, pixelsmethod, lowmemorymethod, newobjectmethod;
};

}  // namespace

// Only whether `lock` is null matters: without it the context gets no texture cache. The two
// integers are ignored.
JNIEXPORT void JNICALL Java_h_B(JNIEnv* env, jobject self, jobject lock, jint, jint) {
    guarded(env, [&] {
        translatefaults();
        auto client = std::make_unique<javacallbacks>(env, self);
        setpeer<rendercontext>(env, self, std::make_unique<rendercontext>(std::move(client), lock != nullptr));
    });
}

JNIEXPORT void JNICALL Java_h_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<rendercontext>(env, self); });
}

JNIEXPORT void JNICALL Java_h_I(JNIEnv* env, jobject self) {
    guarded(env, [&] { peerlookup_h(env, self).locked = true; });
}

JNIEXPORT void JNICALL Java_h_Y(JNIEnv* env, jobject self, jobject pool) {
    // Both results are dropped and nothing is stored, because the tie runs the other way: a pool
    // takes its context when it is constructed.
    guarded(env, [&] {
        peerlookup_h(env, self);
        peerlookup_ba(env, pool);
    });
}

// The five integers are ignored, and no setting of the context changes.
JNIEXPORT void JNICALL Java_h_D(JNIEnv* env, jobject self, jint, jint, jint, jint, jint) {
    guarded(env, [&] { peerlookup_h(env, self); });
}

// Reads and clears in one step, so the next call counts from zero. The counter is shared by all
// contexts, whichever object asks, and a count from 2^31 up comes back negative.
JNIEXPORT jint JNICALL Java_h_xa(JNIEnv*, jobject) { return static_cast<jint>(std::exchange(trianglecount, 0)); }

JNIEXPORT jint JNICALL Java_h_g(JNIEnv*, jobject) { return static_cast<jint>(std::exchange(modeldrawcount, 0)); }

// Unlike the two counters above, reading this one does not clear it.
JNIEXPORT jint JNICALL Java_h_FA(JNIEnv*, jobject) { return static_cast<jint>(allocatedbytes); }
