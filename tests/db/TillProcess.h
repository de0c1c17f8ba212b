#pragma once
// A till of its own in a child process, with a connection of its own made
// before the test takes its locks (a SQLite connection must not be forked
// while it holds one); it runs its work once go() is called. Its exit code
// is 0 when the work answered true, 1 when false; finish() gives that code
// and what the work said.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "db/qelDatabase.h"
#include "records/qelRecordStore.h"
#include "tests/db/DbTestSupport.h"

namespace dbtest {

class TillProcesses {
public:
    struct Till {
        pid_t pid = -1;
        int start = -1, said = -1;
        void go() { close(start); }
    };
    // A till that dies (SIGKILL) once it said what it did.
    enum Ending { exits, dies };
    Till start(const std::function<bool(qelDatabase&)>& connect, const std::function<bool(qelString&)>& work,
               Ending ending = exits) {
        int startEnds[2], saidEnds[2];
        if (pipe(startEnds) != 0 || pipe(saidEnds) != 0) ADD_FAILURE() << "no pipe";
        Till till;
        till.pid = fork();
        if (till.pid == 0) {
            close(startEnds[1]);
            close(saidEnds[0]);
            // The ends of the tills made before are theirs alone: a copy
            // here would keep one from ever being told to go.
            for (int end : ends) {
                struct stat info;
                if (fstat(end, &info) == 0 && S_ISFIFO(info.st_mode)) close(end);
            }
            qelDatabase own;
            if (!connect(own)) _exit(2);
            qelRecordStore::useDatabase(&own);
            char c = 0;
            if (read(startEnds[0], &c, 1) != 0) _exit(3);
            qelString message;
            const bool done = work(message);
            const std::string text = ascii(message);
            if (write(saidEnds[1], text.data(), text.size()) < 0) _exit(3);
            if (ending == dies) raise(SIGKILL);
            _exit(done ? 0 : 1);
        }
        close(startEnds[0]);
        close(saidEnds[1]);
        till.start = startEnds[1];
        till.said = saidEnds[0];
        ends.push_back(till.start);
        ends.push_back(till.said);
        return till;
    }
    static std::string finish(Till& till, int& code) {
        int status = 0;
        waitpid(till.pid, &status, 0);
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::string text;
        char buffer[512];
        ssize_t n = 0;
        while ((n = read(till.said, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
        close(till.said);
        return text;
    }

private:
    std::vector<int> ends;
};

}  // namespace dbtest
