#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Core/SaveTree/BaseDataModel.h"
#include "Core/SaveTree/NodeArena.h"
#include "Core/SaveTree/SaveReadError.h"
#include "Core/Utils/List.h"
#include "Engine/MessagePack/Reader.h"
#include "Engine/MessagePack/Writer.h"

namespace Orvane::Core {

// Frees a list element: one the caller handed in is deleted; one a read made lives in the list's own
// memory, so it is only destroyed there.
template <typename T>
struct ListRecordDeleter {
    bool inListMemory = false;

    void operator()(T* record) const noexcept {
        if (inListMemory) {
            record->~T();
        } else {
            delete record;
        }
    }
};

template <typename T>
using ListRecordPtr = std::unique_ptr<T, ListRecordDeleter<T>>;

// A saved list of records, written as an array in list order. Reading appends the file's elements
// after those already there.
template <DataRecord T>
class ListDataModel final : public BaseDataModel {
private:
    // Where the list's arrays and the records that reads make are placed, with everything in them: the
    // tree's arena. Removing such a record destroys it; its memory stays until the tree goes. Before
    // `values`, so that an arena of the list's own outlives the records and arrays in it.
    NodeArenaRef readRecords_;

public:
    // Read it directly; change it through the operations below. Its arrays live in the tree's arena, the
    // first (of 3) made with the first element, as many records' lists stay empty.
    List<ListRecordPtr<T>, std::equal_to<ListRecordPtr<T>>, NodeArenaArrays<ListRecordPtr<T>>> values{
        ListWithoutArray, NodeArenaArrays<ListRecordPtr<T>>(readRecords_)};

    T& Add(std::unique_ptr<T> elem) {
        T& added = *elem;
        Core::Add(values, ListRecordPtr<T>(elem.release()));
        return added;
    }

    // Removes the first element that is `elem` itself.
    void Remove(const T& elem) {
        for (int32_t i = 0; i < values.length; ++i) {
            if (values.data[i].get() == &elem) {
                Core::RemoveAt(values, i);
                return;
            }
        }
    }

    void RemoveAt(int32_t idx) {
        CheckIndex(idx);
        Core::RemoveAt(values, idx);
    }

    // The element at `idx`; past the end one new element is appended at the end (not at `idx`).
    T& GetOrCreate(int32_t idx) {
        if (idx >= 0 && idx < values.length) {
            return *values.data[idx];
        }
        return Add(std::make_unique<T>());
    }

    void Serialize(Engine::MessagePack::Writer& writer) const override {
        writer.WriteArrayHeader(static_cast<size_t>(values.length));
        for (int32_t i = 0; i < values.length; ++i) {
            values.data[i]->Serialize(writer);
        }
    }

    void Deserialize(Engine::MessagePack::Reader& reader) override {
        const uint32_t count = reader.ReadArrayHeader();
        NodeArena& arena = readRecords_.Get();
        arena.Expect(size_t{count} * sizeof(T));
        Reserve(count);
        for (uint32_t n = count; n > 0; --n) {
            ListRecordPtr<T> elem(arena.New<T>(), ListRecordDeleter<T>{true});
            try {
                elem->Deserialize(reader);
            } catch (const Engine::MessagePack::ReadError&) {
                RethrowInside(values.length);
            }
            // A spare slot takes the record in place, without a call; past what was reserved the array
            // grows through Add.
            if (values.length < values.capacity) {
                values.data[values.length++] = std::move(elem);
            } else {
                Core::Add(values, std::move(elem));
            }
        }
    }

    void ClearCollections() override {
        for (int32_t i = 0; i < values.length; ++i) {
            retired_.push_back(std::move(values.data[i]));
        }
        Core::Clear(values);
    }

private:
    // What a read reserves at most: a hostile count costs no more than this.
    static constexpr uint32_t MostReserved = 4096;

    // Room for `count` more elements made once, before the read's records come, by the doubling that
    // adding them one by one would do: a list read from a file takes one array instead of a row of
    // ever larger ones, and its records go in without the call that grows it.
    void Reserve(uint32_t count) {
        const int32_t needed = values.length + static_cast<int32_t>(std::min(count, MostReserved));
        if (needed <= values.capacity) {
            return;
        }
        int32_t capacity = Detail::Doubled(values.capacity);
        while (capacity < needed) {
            capacity *= 2;
        }
        Detail::Reallocate(values, capacity);
    }

    // Records taken out by ClearCollections: kept alive until the list goes. Empty, and so without an
    // array, unless a read failed.
    std::vector<ListRecordPtr<T>> retired_;

    void CheckIndex(int32_t idx) const {
        if (idx < 0 || idx >= values.length) {
            throw std::out_of_range("ListDataModel: index out of range");
        }
    }
};

}  // namespace Orvane::Core
