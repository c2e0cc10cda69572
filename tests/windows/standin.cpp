/*
 * Plays a JVM for the natives: a JNI function table whose entries work on plain C++ objects kept
 * by a vm. A jobject is simply the address of its object, so objects must not move while handles
 * to them are in use. The vm's constructor fills the table and makes itself the current one,
 * through which the static JNI functions reach its state. Tests make objects and arrays, call
 * natives with the vm's environment, and collect a thrown exception with takeexception.
 */
#include "standin.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace standin {

// The vm constructed last. The JNI functions use it whichever JNIEnv they are given, so one must
// exist before a native runs.
vm* vm::current = nullptr;

namespace {

object& of(jobject handle) { return vm::of(handle); }
jobject handle(object& held) { return reinterpret_cast<jobject>(&held); }

// A method or field is named by the address of one of these.
struct member {
    std::string name;
};
// A deque, because push_back leaves its existing elements where they are, and ids already handed
// out are their addresses. A vector would move them as it grew.
std::deque<member> members;

// Any name is found, and each lookup adds an entry, so two ids for one name differ: compare them
// by nameof, not by address.
template <class id>
id memberid(const char* name) {
    members.push_back({name});
    return reinterpret_cast<id>(&members.back());
}

std::string nameof(jmethodID method) { return reinterpret_cast<member*>(method)->name; }

// Which classes a component, a shadow and so on are instances of.
bool isinstance(const object& held, const std::string& type) {
    // Types match by exact name, with no superclasses but java/lang/Object, which takes in arrays
    // too. Class handles, whose type is "class", are left out of that.
    return held.type == type || (type == "java/lang/Object" && held.type != "class");
}

// Critical access hands out this while the stand-in spoils it: an address that nothing maps.
const std::uintptr_t unmapped = 16;

}  // namespace

// The functions are static so that their addresses fit the table's plain function pointers.
struct functions {
    static vm& machine() { return *vm::current; }

    // Any name succeeds, and each call makes a new class object, so handles to one class differ;
    // what identifies it is `named`.
    static jclass JNICALL findclass(JNIEnv*, const char* name) {
        object& made = of(machine().make("class"));
        made.named = name;
        return reinterpret_cast<jclass>(&made);
    }
    // The name passed on points into the held object's own string while findclass adds another
    // object, which again relies on objects staying put.
    static jclass JNICALL getobjectclass(JNIEnv* env, jobject held) { return findclass(env, of(held).type.c_str()); }
    static jboolean JNICALL isinstanceof(JNIEnv*, jobject held, jclass type) {
        return held && isinstance(of(held), of(type).named);
    }

    // Like JNI, this only records the exception: the native runs on until it returns by itself. A
    // later throw replaces the earlier one.
    static jint JNICALL thrownew(JNIEnv*, jclass type, const char* message) {
        object& thrown = of(machine().make(of(type).named));
        thrown.message = message;
        machine().pending = handle(thrown);
        return 0;
    }
    static jint JNICALL throwobject(JNIEnv*, jthrowable thrown) {
        machine().pending = thrown;
        return 0;
    }
    static jboolean JNICALL exceptioncheck(JNIEnv*) { return machine().pending != nullptr; }
    static jthrowable JNICALL exceptionoccurred(JNIEnv*) { return static_cast<jthrowable>(machine().pending); }
    static void JNICALL exceptionclear(JNIEnv*) { machine().pending = nullptr; }

    static jfieldID JNICALL getfieldid(JNIEnv*, jclass, const char* name, const char*) {
        return memberid<jfieldID>(name);
    }
    // The field id is ignored: an object has a single long, nativeid, whichever field is asked
    // for.
    static jlong JNICALL getlongfield(JNIEnv*, jobject held, jfieldID) { return of(held).nativeid; }
    // Every write is also logged in order, zeros included, across all objects of the vm.
    static void JNICALL setlongfield(JNIEnv*, jobject held, jfieldID, jlong value) {
        of(held).nativeid = value;
        machine().writtenids.push_back(value);
    }
    static jmethodID JNICALL getmethodid(JNIEnv*, jclass, const char* name, const char*) {
        return memberid<jmethodID>(name);
    }

    // The callbacks of the context's class, and AWT's isLightweight. JNI's C++ calls pass their arguments as a va_list.
    static jboolean JNICALL callbooleanmethod(JNIEnv*, jobject self, jmethodID method, va_list arguments) {
        // A jshort passed through variable arguments is promoted to int, so it must be read as an
        // int and then narrowed. The first argument is read whatever the method, so a boolean
        // method called this way needs one.
        const auto id = static_cast<jshort>(va_arg(arguments, int));
        // The method "MA" asks for the texture's pixels; any other name counts as asking without
        // them.
        const bool pixels = nameof(method) == "MA";
        // With no callback set the answer is false.
        return machine().client.texture && machine().client.texture(self, pixels, id);
    }
    static jboolean JNICALL callnonvirtualbooleanmethod(JNIEnv*, jobject, jclass, jmethodID, va_list) { return false; }
    static void JNICALL callvoidmethod(JNIEnv*, jobject, jmethodID, va_list) {}
    static jobject JNICALL callobjectmethod(JNIEnv*, jobject, jmethodID, va_list) { return machine().make("ka"); }

    // References are the handles themselves, so deleting one does nothing and a weak one stays
    // valid as long as its object does.
    static jobject JNICALL newlocalref(JNIEnv*, jobject held) { return held; }
    static void JNICALL deletelocalref(JNIEnv*, jobject) {}
    static jweak JNICALL newweakglobalref(JNIEnv*, jobject held) { return held; }
    static void JNICALL deleteweakglobalref(JNIEnv*, jweak) {}

    static jsize JNICALL getarraylength(JNIEnv*, jarray array) { return of(array).length; }
    static jobject JNICALL getobjectarrayelement(JNIEnv*, jobjectArray array, jsize index) {
        // at() checks the index, so a bad one throws instead of reading past the end.
        return of(array).elements.at(index);
    }
    static jintArray JNICALL newintarray(JNIEnv*, jsize length) {
        return static_cast<jintArray>(machine().makearray("[I", std::vector<jint>(length)));
    }

    // Hands out the array's own storage, so a native's writes show at once and releaseelements has
    // nothing to copy back, whatever its mode. The element type isn't checked against the array's.
    template <class element>
    static element* JNICALL getelements(JNIEnv*, jarray array, jboolean* iscopy) {
        if (iscopy) *iscopy = false;
        return reinterpret_cast<element*>(of(array).bytes.data());
    }
    template <class element>
    static void JNICALL releaseelements(JNIEnv*, jarray, element*, jint) {}
    template <class element>
    static void JNICALL getregion(JNIEnv*, jarray array, jsize start, jsize length, element* into) {
        const object& held = of(array);
        // Start and length count elements, not bytes: start 3 in an int array is byte 12. A range
        // outside the array ends the program, where a JVM would throw.
        if (start < 0 || length < 0 || start + length > held.length) std::abort();
        std::memcpy(into, held.bytes.data() + start * sizeof(element), length * sizeof(element));
    }
    template <class element>
    static void JNICALL setregion(JNIEnv*, jarray array, jsize start, jsize length, const element* from) {
        object& held = of(array);
        if (start < 0 || length < 0 || start + length > held.length) std::abort();
        std::memcpy(held.bytes.data() + start * sizeof(element), from, length * sizeof(element));
    }
    static void* JNICALL getcritical(JNIEnv*, jarray array, jboolean* iscopy) {
        if (iscopy) *iscopy = false;
        // The native gets a pointer that isn't null but faults at the first read or write, so a
        // test can tell whether the array's memory was touched.
        if (machine().spoilcritical) return reinterpret_cast<void*>(unmapped);
        return of(array).bytes.data();
    }
    static void JNICALL releasecritical(JNIEnv*, jarray, void*, jint) {}

    // Any other function ends the program, naming its place in the table.
    template <std::size_t slot>
    static void JNICALL missing() {
        // The slot is a template parameter because a called entry can't learn its own place. The
        // function takes no arguments though callers pass some; as abort doesn't return, nobody
        // has to clean up the stack.
        std::fprintf(stderr, "the natives called JNI function %u, which the stand-in lacks\n",
                     static_cast<unsigned>(slot));
        std::abort();
    }
    template <std::size_t... slots>
    static void fillmissing(JNINativeInterface_& table, std::index_sequence<slots...>) {
        // Treats the table as an array of pointers and fills just the null ones, so the table must
        // start zeroed. Slots count from the reserved entries at its start, as in the JNI
        // specification, where FindClass is 6.
        void** entries = reinterpret_cast<void**>(&table);
        ((entries[slots] = entries[slots] ? entries[slots] : reinterpret_cast<void*>(&missing<slots>)), ...);
    }

    static void fill(JNINativeInterface_& t) {
        t.FindClass = findclass;
        t.GetObjectClass = getobjectclass;
        t.IsInstanceOf = isinstanceof;
        t.ThrowNew = thrownew;
        t.Throw = throwobject;
        t.ExceptionCheck = exceptioncheck;
        t.ExceptionOccurred = exceptionoccurred;
        t.ExceptionClear = exceptionclear;
        t.GetFieldID = getfieldid;
        t.GetLongField = getlongfield;
        t.SetLongField = setlongfield;
        t.GetMethodID = getmethodid;
        // JNI's C++ wrappers for the variadic calls go through the V entries, so only those are
        // set.
        t.CallBooleanMethodV = callbooleanmethod;
        t.CallNonvirtualBooleanMethodV = callnonvirtualbooleanmethod;
        t.CallVoidMethodV = callvoidmethod;
        t.CallObjectMethodV = callobjectmethod;
        t.NewLocalRef = newlocalref;
        t.DeleteLocalRef = deletelocalref;
        t.NewWeakGlobalRef = newweakglobalref;
        t.DeleteWeakGlobalRef = deleteweakglobalref;
        t.GetArrayLength = getarraylength;
        t.GetObjectArrayElement = getobjectarrayelement;
        t.NewIntArray = newintarray;
        // The templates take a plain jarray where the table wants jbooleanArray and the like,
        // hence the casts here and below.
        t.GetBooleanArrayElements = reinterpret_cast<decltype(t.GetBooleanArrayElements)>(&getelements<jboolean>);
        t.GetByteArrayElements = reinterpret_cast<decltype(t.GetByteArrayElements)>(&getelements<jbyte>);
        t.GetShortArrayElements = reinterpret_cast<decltype(t.GetShortArrayElements)>(&getelements<jshort>);
        t.GetIntArrayElements = reinterpret_cast<decltype(t.GetIntArrayElements)>(&getelements<jint>);
        t.GetFloatArrayElements = reinterpret_cast<decltype(t.GetFloatArrayElements)>(&getelements<jfloat>);
        t.ReleaseBooleanArrayElements =
            reinterpret_cast<decltype(t.ReleaseBooleanArrayElements)>(&releaseelements<jboolean>);
        t.ReleaseByteArrayElements = reinterpret_cast<decltype(t.ReleaseByteArrayElements)>(&releaseelements<jbyte>);
        t.ReleaseShortArrayElements = reinterpret_cast<decltype(t.ReleaseShortArrayElements)>(&releaseelements<jshort>);
        t.ReleaseIntArrayElements = reinterpret_cast<decltype(t.ReleaseIntArrayElements)>(&releaseelements<jint>);
        t.ReleaseFloatArrayElements = reinterpret_cast<decltype(t.ReleaseFloatArrayElements)>(&releaseelements<jfloat>);
        t.GetByteArrayRegion = reinterpret_cast<decltype(t.GetByteArrayRegion)>(&getregion<jbyte>);
        t.GetShortArrayRegion = reinterpret_cast<decltype(t.GetShortArrayRegion)>(&getregion<jshort>);
        t.GetIntArrayRegion = reinterpret_cast<decltype(t.GetIntArrayRegion)>(&getregion<jint>);
        t.GetFloatArrayRegion = reinterpret_cast<decltype(t.GetFloatArrayRegion)>(&getregion<jfloat>);
        t.SetIntArrayRegion = reinterpret_cast<decltype(t.SetIntArrayRegion)>(&setregion<jint>);
        t.GetPrimitiveArrayCritical = getcritical;
        t.ReleasePrimitiveArrayCritical = releasecritical;
        // The struct's size over a pointer's gives the number of slots on 32 and 64 bits alike. A
        // function added above needs no change here, since filled slots are kept.
        fillmissing(t, std::make_index_sequence<sizeof(JNINativeInterface_) / sizeof(void*)>());
    }
};

// The environment points at this vm's own table, so natives must not use it once the vm is gone.
vm::vm() {
    current = this;
    functions::fill(table);
    environment.functions = &table;
}

jobject vm::make(const std::string& type) {
    objects.emplace_back();
    objects.back().type = type;
    return handle(objects.back());
}

jobject vm::makecomponent(void* window) {
    object& made = of(make("java/awt/Component"));
    made.window = window;
    return handle(made);
}

// Elements may be null, as most glyphs of the scene's font are.
jobject vm::makeobjectarray(const std::vector<jobject>& values) {
    object& made = of(make("[Ljava/lang/Object;"));
    made.length = static_cast<jsize>(values.size());
    made.elements = values;
    return handle(made);
}

// Gives "type: message", with the type's slashes as thrown, and clears the exception, so a second
// call says "nothing".
std::string vm::takeexception() {
    if (!pending) return "nothing";
    const object& thrown = of(std::exchange(pending, nullptr));
    return thrown.type + ": " + thrown.message;
}

}  // namespace standin
