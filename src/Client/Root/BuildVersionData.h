#pragma once
// Who built this executable and from what: the build machine's number, the branch, the commit
// and the build number, filled in by the build (cmake/BuildInfo.cmake). `Version` is the text
// the debug overlay shows and the remote configuration is asked with.

#include <string>

namespace Client {

struct BuildVersionData {
    std::string Build_Machine_Number = "NONE";
    std::string Build_Machine_Branch = "NONE";
    std::string Commit_Hash = "NONE";
    int BUILD_NUMBER = 0;

    /// The identity this executable was built with.
    static BuildVersionData OfThisBuild();
    /// The application's version text ("0.1.0").
    static std::string AppVersion();

    /// "#machine_branch_commit_appVersion_buildNumber"; the commit is cut to its first 7
    /// characters unless it is missing, empty or "NONE".
    std::string Version() const;
};

}  // namespace Client
