// The root of the classes that can be written to a persistent stream, and their registration.
//
//     class Shelf : public KdGdmoMdObjectC {
//     public:
//         KD_STREAMABLE;
//         void streamObject(KdPStreamC& stream) const override;
//     };
//     KD_DEFINE_STREAMABLE(Shelf);      in its source file; needs a default constructor
#pragma once

#include <memory>

class KdPStreamC;
class KdPStreamFactoryC;

class KdStreamableC {
public:
    static constexpr int kOtherKind = 11;

    virtual ~KdStreamableC() = default;

    // Passes each field to the stream with >>, after the fields of the base class.
    virtual void streamObject(KdPStreamC&) const {}
    virtual const char* streamName() const { return "<Unknown Class>"; }
    virtual int streamKind() const { return kOtherKind; }
};

using KdCreatorFunc = std::unique_ptr<KdStreamableC> (*)();

// Enters a class in the registry, which exists while any such object does.
class KdStrmInitC {
public:
    KdStrmInitC(const char* className, KdCreatorFunc creator);
    KdStrmInitC(const KdStrmInitC&) = delete;
    KdStrmInitC& operator=(const KdStrmInitC&) = delete;
    ~KdStrmInitC();

    static KdPStreamFactoryC* factory() { return factory_p; }

private:
    static int count;
    static KdPStreamFactoryC* factory_p;
};

#define KD_STREAMABLE                                                                              \
    static std::unique_ptr<KdStreamableC> newSelf();                                               \
    const char* streamName() const override

// The registration stands beside a virtual function, so it is linked whenever the class is.
#define KD_DEFINE_STREAMABLE(Class)                                                                \
    std::unique_ptr<KdStreamableC> Class::newSelf() {                                              \
        return std::make_unique<Class>();                                                          \
    }                                                                                              \
    const char* Class::streamName() const {                                                        \
        return #Class;                                                                             \
    }                                                                                              \
    static const KdStrmInitC registrationOf##Class(#Class, Class::newSelf)
