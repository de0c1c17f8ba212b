// Libraries opened on first use: a missing library or function is a clear
// message, and libcurl is not in the process until something asks for it.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "foundation/qelCurlLibrary.h"
#include "foundation/qelSharedLibrary.h"

namespace {

bool inProcess(const char* soname) {
    void* handle = ::dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
    if (handle) ::dlclose(handle);
    return handle != nullptr;
}

}  // namespace

TEST(SharedLibrary, MissingLibraryOrFunctionIsAClearMessage) {
    qelSharedLibrary missing("libqel-not-installed.so.7");
    EXPECT_FALSE(missing.isLoaded());
    int (*function)(int) = nullptr;
    EXPECT_FALSE(missing.resolve(function, "abs"));
    EXPECT_EQ(function, nullptr);
    EXPECT_TRUE(missing.getError().startsWith(u"libqel-not-installed.so.7 could not be loaded: "))
        << missing.getError().toUtf8();

    qelSharedLibrary libc("libc.so.6");
    EXPECT_TRUE(libc.isLoaded());
    ASSERT_TRUE(libc.resolve(function, "abs"));
    EXPECT_EQ(function(-4), 4);
    EXPECT_FALSE(libc.resolve(function, "qelNoSuchFunction"));
    EXPECT_FALSE(libc.isLoaded());
    EXPECT_EQ(libc.getError(),
              qelString(u"libc.so.6 has no function qelNoSuchFunction: the installed version is too old."));
}

TEST(SharedLibrary, CurlIsLoadedOnlyWhenFirstAskedFor) {
    EXPECT_FALSE(inProcess("libcurl.so.4"));
    qelString error;
    const qelCurlFunctions* curl = qelCurlLibrary(error);
    ASSERT_NE(curl, nullptr) << error.toUtf8();
    EXPECT_TRUE(inProcess("libcurl.so.4"));
    EXPECT_STREQ(curl->curl_easy_strerror(CURLE_OK), "No error");
    EXPECT_EQ(qelCurlLibrary(error), curl);
}
