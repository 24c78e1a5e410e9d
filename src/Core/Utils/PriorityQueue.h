#pragma once

#include <cstdint>
#include <utility>

#include "Core/Utils/List.h"

namespace Orvane::Core {

// Hands out the smallest element first by keeping a list sorted after every insertion: cheap for the
// tens of elements it is meant for, and the front is always ready to peek. Elements that compare equal
// leave in no guaranteed order. T supplies operator< and operator==.
template <class T>
class PriorityQueue {
public:
    List<T> data;
};

template <class T>
void Enqueue(PriorityQueue<T>& priorityQueue, std::type_identity_t<T> queueItem) {
    Add(priorityQueue.data, std::move(queueItem));
    Sort(priorityQueue.data);
}

// Requires a non-empty queue.
template <class T>
T Dequeue(PriorityQueue<T>& priorityQueue) {
    T first = std::move(priorityQueue.data.data[0]);
    RemoveAt(priorityQueue.data, 0);
    return first;
}

// Requires a non-empty queue; the reference holds until the queue changes.
template <class T>
const T& Peek(const PriorityQueue<T>& priorityQueue) {
    return priorityQueue.data.data[0];
}

template <class T>
bool Contains(const PriorityQueue<T>& priorityQueue, const std::type_identity_t<T>& queueItem) {
    return IndexOf(priorityQueue.data, queueItem) >= 0;
}

template <class T>
int32_t Count(const PriorityQueue<T>& priorityQueue) {
    return priorityQueue.data.length;
}

template <class T>
void Clear(PriorityQueue<T>& priorityQueue) {
    Clear(priorityQueue.data);
}

// For callers that changed queued elements in place.
template <class T>
void Sort(PriorityQueue<T>& priorityQueue) {
    Sort(priorityQueue.data);
}

}  // namespace Orvane::Core
