#pragma once
// What a kept statement holds between its runs. The room a value took stays
// for the next run, which mostly needs as much; the room of a value larger
// than kKeptRoomBytes is given back when the statement is put back, so a
// statement that once took a large text does not keep it for the session.

#include <cstddef>

constexpr size_t kKeptRoomBytes = 64u << 10;

template <class Room>
size_t roomBytes(const Room& room) {
    return room.capacity() * sizeof(typename Room::value_type);
}

// Frees room when it holds more than kKeptRoomBytes; true when it did.
template <class Room>
bool giveBackLargeRoom(Room& room) {
    if (roomBytes(room) <= kKeptRoomBytes) return false;
    Room().swap(room);
    return true;
}
