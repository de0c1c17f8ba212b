#pragma once
// The SQLite library's settings for the whole process, made once before the
// first connection of the program opens.

class qelSqliteLibrary {
public:
    // Sets the library up unless it already runs (it then keeps the settings
    // it started with). Called before every open of a connection.
    static void prepare();
};
