// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/listClss.h"

#include "platform/Meldung.h"

#include <utility>

// Implements a singly linked list behind a head cell that holds no element. The cursor points at
// the cell before the current element, so inserting and removing there relink pointers without a
// search. Whole-list operations such as compare, copyTo and clear move this same cursor, so a
// caller's place in the list can change.
DEFINE_BITWERK_CLASS(TListNode, TBase)
DEFINE_BITWERK_CLASS(TListe, TBase)
DEFINE_BITWERK_CLASS(TSortListe, TListe)
DEFINE_BITWERK_CLASS(TSortableListe, TListe)

TListNode::~TListNode() {
    // Unlink the following cells one by one, so that a long chain is not
    // freed by recursion.
    auto following = std::move(nextNode);
    // The assignment detaches the rest of the chain before it deletes the old cell, whose
    // destructor then finds nothing left to unlink.
    while (following)
        following = std::move(following->nextNode);
}

TListe::TListe() : head_(std::make_unique<TListNode>()), cursor_(head_.get()) {}

TListe::~TListe() {
    clear();
}

void TListe::first() {
    cursor_ = head_.get();
    position_ = 0;
}

TBase* TListe::getElement() const {
    return cursor_->nextNode ? cursor_->nextNode->element.get() : nullptr;
}

void TListe::next() {
    if (atEnd())
        return;
    cursor_ = cursor_->nextNode.get();
    ++position_;
}

void TListe::insert(std::unique_ptr<TBase>&& element) {
    // One more element would wrap the 16-bit length to 0, and isEmpty would then report a full
    // list as empty.
    if (length_ == kMaxLength) {
        platform::showInfo(kMeldungListeVoll);
        return; // the element stays with the caller
    }
    auto cell = std::make_unique<TListNode>(std::move(element));
    // The new cell must take over the rest before the cursor cell is relinked. The cursor stays
    // put, so the new element becomes the current one.
    cell->nextNode = std::move(cursor_->nextNode);
    cursor_->nextNode = std::move(cell);
    ++length_;
}

void TListe::remove() {
    if (atEnd())
        return;
    auto cell = std::move(cursor_->nextNode);
    cursor_->nextNode = std::move(cell->nextNode);
    --length_;
}

// Out-of-range targets are clamped: with three elements, 9 moves to the end and -2 to the start.
// Cells have no back links, so each move counts from the head.
void TListe::moveTo(std::int32_t index) {
    if (index > length_)
        index = length_;
    if (index < 0)
        index = 0;
    first();
    for (std::int32_t i = 0; i < index; ++i)
        next();
}

int TListe::compare(TBase& other) {
    auto* list = dynamic_cast<TListe*>(&other);
    if (list == nullptr || !sameClass(*this, other))
        return kUnvergleichbar;
    TListe& b = *list;
    first();
    b.first();
    int result = kGleich;
    while (!atEnd() && !b.atEnd() && result == kGleich) {
        if (getElement()->compare(*b.getElement()) != kGleich) {
            result = kUnvergleichbar; // both cursors stay on this pair
        } else {
            next();
            b.next();
        }
    }
    // Catches a common prefix with different lengths: for (1, 2) against (1, 2, 3) only the first
    // list is at its end.
    if (!(atEnd() && b.atEnd()))
        result = kUnvergleichbar;
    return result;
}

void TListe::copyTo(TListe& target) {
    const std::uint16_t noted = position_;
    first();
    while (!atEnd()) {
        std::unique_ptr<TBase> element = getElement()->copy();
        // A full target refuses the copy and shows its message; the refused
        // copy is freed here.
        target.insert(std::move(element));
        next();
        target.next();
    }
    moveTo(noted);
    target.moveTo(noted);
}

std::unique_ptr<TBase> TListe::copy() {
    auto result = std::make_unique<TListe>();
    copyTo(*result);
    return result;
}

void TListe::clear() {
    first();
    while (!isEmpty())
        remove();
}

void TSortListe::insertSorted(std::unique_ptr<TBase>&& element) {
    first();
    if (isEmpty()) {
        insert(std::move(element));
        return;
    }
    // Testing the first element is enough as long as elements enter only through here. On a
    // mismatch nothing is moved, so the caller keeps the element.
    if (!sameClass(*getElement(), *element)) {
        platform::showInfo(kMeldungSortierteListe);
        return;
    }
    // Inserting 3 into 1, 3, 5 passes 1 and stops at the old 3, so equal elements end up newest
    // first.
    while (!atEnd() && getElement()->compare(*element) == kKleiner)
        next();
    insert(std::move(element));
}

void registerListClss() {
    registry::registerClass(TListe::staticClassInfo());
    registry::registerClass(TSortListe::staticClassInfo());
    registry::registerClass(TSortableListe::staticClassInfo());
}
