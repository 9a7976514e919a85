// Names an object by pointer or, until it is resolved, by name.
#pragma once

#include "kordelix/printable.h"

#include <vector>

class KdMdValueAndTypeMapC {
public:
    // Null for an unknown name.
    virtual KdStreamableC* find(const std::string& name) const = 0;
    virtual ~KdMdValueAndTypeMapC() = default;
};

template <class T>
using KdPtrFixedSetC = std::vector<T*>;

class KdMdHandleC : public KdGdmoMdPrintableC {
public:
    KD_STREAMABLE;

    explicit KdMdHandleC(KdStreamableC* object = nullptr) : object_(object) {}
    explicit KdMdHandleC(std::string_view name) { setName(name); }

    // Not owned. For a symbol, the object that it declares.
    KdStreamableC* object() const { return object_; }
    void setObject(KdStreamableC* object) { object_ = object; }

    int refCount() const { return refCount_; }

    // Null when there is none.
    const std::string* pendingName() const { return pendingName_.get(); }
    void setName(std::string_view name);

    // Acts only on a handle that has a pending name and no object.
    void resolve(const KdMdValueAndTypeMapC* map);
    static void ResolveAll(const KdPtrFixedSetC<KdMdHandleC>* handles,
                           const KdMdValueAndTypeMapC* map);

    void streamObject(KdPStreamC& stream) const override;

protected:
    void addToRefCount(int amount) { refCount_ += amount; }

private:
    int refCount_ = 1;
    KdStreamableC* object_ = nullptr;
    std::unique_ptr<std::string> pendingName_;
};
