// A named symbol with its declaration, its references, its pragmas and its comments.
#pragma once

#include "kordelix/handle.h"
#include "kordelix/location.h"
#include "kordelix/pointer_list.h"

class KdTextDirectiveC;

class KdGdmoMdUSymbC : public KdMdHandleC {
public:
    KD_STREAMABLE;

    using Locations = KdPMListC<KdGdmoMdLocationC>;

    KdGdmoMdUSymbC();

    // With an object, a declaration; without, a reference. The location must not be null.
    // The label "USEFUL" is stored as an empty one.
    KdGdmoMdUSymbC(std::string_view label, KdGdmoMdLocationC* location,
                   KdStreamableC* object = nullptr);
    ~KdGdmoMdUSymbC() override;

    const std::string& label() const { return label_; }
    void setLabel(std::string_view label) { label_ = label; }

    bool undeclared() const { return flags_ & kUndeclared; }
    bool mark1() const { return flags_ & kMark1; }
    bool mark2() const { return flags_ & kMark2; }
    bool alias() const { return flags_ & kAlias; }
    bool inTable() const { return flags_ & kInTable; }
    bool ownsObject() const { return flags_ & kOwnsObject; } // Its meaning is the subclass's.
    void setUndeclared(bool on = true) { setFlag(kUndeclared, on); }
    void setMark1(bool on = true) { setFlag(kMark1, on); }
    void setMark2(bool on = true) { setFlag(kMark2, on); }
    void setAlias(bool on = true) { setFlag(kAlias, on); }
    void setInTable(bool on = true) { setFlag(kInTable, on); }
    void setOwnsObject(bool on = true) { setFlag(kOwnsObject, on); }

    // Null without a declaration.
    KdGdmoMdLocationC* declLocation() const { return declLocation_; }

    // Sets the object, the location and `undeclared` together; two nulls undo the declaration.
    void setDeclaration(KdStreamableC* object, KdGdmoMdLocationC* location);

    // In the order of their arrival. refCount() is one more than their number.
    const Locations& refLocations() const { return refLocations_; }
    void addRefLocation(KdGdmoMdLocationC* location);
    Locations::iterator removeRefLocation(Locations::iterator at);

    // Removes and returns the newest reference that stands in the owner; null when there is none.
    KdGdmoMdLocationC* removeRefLocationOf(const KdStreamableC* owner);

    // Gives the owner to the newest reference that has none.
    KdGdmoMdUSymbC* updateLocation(KdStreamableC* owner);

    // Takes over the other's declaration, and shares its locations. The other is unchanged.
    void merge(const KdGdmoMdUSymbC& other);
    void unMerge(const KdGdmoMdUSymbC& other);

    // The short name of a document.
    const std::string& nickName() const { return notes().nickName; }
    void setNickName(std::string_view name);

    // The name for generated code; empty unless a pragma gives one.
    const std::string& genName() const { return notes().genName; }
    void setGenName(std::string_view name);
    void setGeneratedNameFromPragmas();

    // Parallel lists: each pragma, and whether it was written inside a comment.
    const std::vector<std::string>& pragmas() const { return notes().pragmas; }
    const std::vector<bool>& pragmaInComment() const { return notes().pragmaInComment; }
    void addPragma(std::string text, bool inComment);

    const std::vector<std::string>& comments() const { return notes().comments; }
    void addComment(std::string text) { ownNotes().comments.push_back(std::move(text)); }

    // Not owned.
    const KdPMListC<KdTextDirectiveC>& directives() const { return notes().directives; }
    void addDirective(KdTextDirectiveC* directive) { ownNotes().directives.addLast(directive); }

    // Called when the declared object, or an object that refers to the symbol, goes away.
    virtual KdGdmoMdUSymbC* deleteDecl() { return this; }
    virtual KdGdmoMdUSymbC* deleteRef(KdStreamableC*) { return this; }

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    static constexpr std::uint32_t kUndeclared = 1U << 31;
    static constexpr std::uint32_t kMark1 = 1U << 30;
    static constexpr std::uint32_t kMark2 = 1U << 29;
    static constexpr std::uint32_t kAlias = 1U << 28;
    static constexpr std::uint32_t kInTable = 1U << 27;
    static constexpr std::uint32_t kOwnsObject = 1U << 26;

    // Few symbols have any of these.
    struct Notes {
        std::string nickName;
        std::string genName;
        std::vector<std::string> pragmas;
        std::vector<bool> pragmaInComment;
        std::vector<std::string> comments;
        KdPMListC<KdTextDirectiveC> directives;
    };

    // Spares a symbol with many references the searches through all of them.
    class ReferenceIndex;

    void setFlag(std::uint32_t flag, bool on) { flags_ = on ? flags_ | flag : flags_ & ~flag; }
    const Notes& notes() const;
    Notes& ownNotes();
    ReferenceIndex* index();
    Locations::iterator findReference(const KdGdmoMdLocationC& location);

    std::uint32_t flags_ = kUndeclared;
    std::string label_;
    KdGdmoMdLocationC* declLocation_ = nullptr;
    Locations refLocations_;
    std::unique_ptr<Notes> notes_;
    std::unique_ptr<ReferenceIndex> index_;
};
