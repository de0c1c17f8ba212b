#pragma once
// Where the pictures of products and categories live in the images folder.
// File names are built from a row's key or number, never from text a user
// typed, so no stored text can point a path outside the images folder.

#include "foundation/qelString.h"

// "product_" + the product's number + ".gif"; empty for a number that is not
// made of digits only.
qelString productPicturePath(const qelString& nativeId);
// "cat_" + the category's key + ".gif"; empty for a key with other characters
// than letters, digits and '-'.
qelString categoryPicturePath(const qelString& categoryKey);
// The sale-screen picture named in a product's Picture column, when that is a
// plain file name (no folder part, no "..", no control characters); else empty.
qelString buttonPicturePath(const qelString& pictureName);
