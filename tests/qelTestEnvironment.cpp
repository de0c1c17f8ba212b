// Sets the environment that a test executable's folder asks for (the
// NAME=value entries of QEL_TEST_ENVIRONMENT, separated by '|') before any
// test runs; a variable already set from outside keeps its value.

#include <stdlib.h>

#include <string>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        const std::string entries = QEL_TEST_ENVIRONMENT;
        size_t start = 0;
        while (start < entries.size()) {
            size_t end = entries.find('|', start);
            if (end == std::string::npos) end = entries.size();
            const std::string entry = entries.substr(start, end - start);
            const size_t equals = entry.find('=');
            if (equals != std::string::npos && equals > 0)
                setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 0);
            start = end + 1;
        }
    }
};

const TestEnvironment environment;

}  // namespace
