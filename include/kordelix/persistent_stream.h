// The stream to which a streamable object passes its fields. The stream decides the direction:
// on export it writes each field, on import it stores into it.
#pragma once

#include "kordelix/pointer_list.h"
#include "kordelix/pointer_map.h"
#include "kordelix/streamable.h"

#include <string>
#include <type_traits>
#include <vector>

class KdPStreamPtrReposC;

class KdPStreamC {
public:
    KdPStreamC();
    virtual ~KdPStreamC();

    virtual bool hasFailed() const { return failed_; }
    virtual void setFailed() { failed_ = true; }
    virtual bool importing() const = 0;
    virtual bool exporting() const = 0;

    // The mark with which a file begins and ends.
    virtual void checkStream() = 0;

    virtual KdPStreamPtrReposC& ptrRepository() { return *repository_; }

    KdPStreamC& operator>>(const int& value) { return streamInt(field(value)); }
    KdPStreamC& operator>>(const double& value) { return streamDouble(field(value)); }
    KdPStreamC& operator>>(const std::string& value) { return streamString(field(value)); }
    KdPStreamC& operator>>(const bool& value) { return streamBool(field(value)); }

    // An embedded object: its fields, with no tag and no number.
    KdPStreamC& operator>>(const KdStreamableC& object) { return streamEmbedded(object); }

    // An enumerator or any other integer, as an int.
    template <class T>
    requires std::is_enum_v<T> || std::is_integral_v<T> KdPStreamC& operator>>(const T& value) {
        int number = static_cast<int>(value);
        streamInt(number);
        if (importing())
            field(value) = static_cast<T>(number);
        return *this;
    }

    // Null, or an object that lives as long as the stream. Each is written once.
    template <class T>
    KdPStreamC& operator>>(T* const& pointer) {
        const KdStreamableC* object = pointer;
        streamPointer(object);
        if (importing())
            field(pointer) = dynamic_cast<T*>(const_cast<KdStreamableC*>(object));
        return *this;
    }

    template <class T>
    KdPStreamC& operator>>(const std::unique_ptr<T>& owner) {
        T* object = owner.get();
        *this >> object;
        if (object != owner.get())
            field(owner).reset(object);
        return *this;
    }

    // Containers: the flag 1 before each element, and the flag 0 at the end.
    KdPStreamC& operator>>(const std::vector<std::string>& texts);
    KdPStreamC& operator>>(const std::vector<bool>& flags);

    template <class T>
    KdPStreamC& operator>>(const KdPMListC<T>& list) {
        streamElements(list, [&](T* element) { field(list).addLast(element); });
        return traceContainer(kPointerList, list.size());
    }

    // Of plain or smart pointers, or of embedded objects.
    template <class T>
    KdPStreamC& operator>>(const std::vector<T>& list) {
        streamElements(list, [&](T element) { field(list).push_back(std::move(element)); });
        return traceContainer(kPointerList, list.size());
    }

    template <class Key, class Item>
    KdPStreamC& operator>>(const KdPtr2PtrMapC<Key, Item>& map) {
        streamElements(map, [&](std::pair<Key*, Item*> entry) {
            if (!field(map).add(entry.first, entry.second))
                failOnDuplicate(entry.first);
        });
        return traceContainer("KdPtr2PtrMapC<ptr,ptr>", map.count());
    }

    template <class First, class Second>
    KdPStreamC& operator>>(const std::pair<First, Second>& pair) {
        return *this >> pair.first >> pair.second;
    }

protected:
    static constexpr char kTextDelimiter = '\n';
    static constexpr char kValueDelimiter = '\n';
    static constexpr const char* kNilTag = "<nil>";
    static constexpr const char* kObjectTag = "<obj>";
    static constexpr const char* kReferenceTag = "<ref>";
    static constexpr int kMagicNumber = 97531;

    // Only an importing stream may change the argument.
    virtual KdPStreamC& streamInt(int& value) = 0;
    virtual KdPStreamC& streamDouble(double& value) = 0;
    virtual KdPStreamC& streamString(std::string& value) = 0;
    virtual KdPStreamC& streamBool(bool& value) = 0;
    virtual KdPStreamC& streamEmbedded(const KdStreamableC& object) = 0;
    virtual KdPStreamC& streamPointer(const KdStreamableC*& object) = 0;

private:
    static constexpr const char* kPointerList = "KdPMListC<KdStreamableC>";

    // One streamObject, which is const, serves both directions.
    template <class T>
    static T& field(const T& value) {
        return const_cast<T&>(value);
    }

    template <class Container, class Append>
    void streamElements(const Container& container, Append append) {
        if (exporting()) {
            for (const auto& element : container)
                *this >> true >> element;
            *this >> false;
            return;
        }
        while (importsAnother()) {
            std::remove_cvref_t<decltype(*container.begin())> element{};
            *this >> element;
            append(std::move(element));
        }
    }

    bool importsAnother();
    void failOnDuplicate(const void* key);
    KdPStreamC& traceContainer(const char* kind, std::size_t population);

    bool failed_ = false;
    std::unique_ptr<KdPStreamPtrReposC> repository_;
};
