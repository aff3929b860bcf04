/*
 * Packs the constants of the generated BuildInfo.h into a BuildVersionData and formats them as a
 * single line of text. The application version is not stored in the struct but read from its
 * constant, so Version() shows this executable's application version even for a struct filled in
 * by hand.
 */
#include "Client/Root/BuildVersionData.h"

#include "BuildInfo.h"

#include <fmt/format.h>

namespace Client {

BuildVersionData BuildVersionData::OfThisBuild() {
    // Filled by position, so the order must follow the struct's members: machine number, branch,
    // commit, build number. The first three are all strings, and swapping two of them would still
    // compile.
    return {BEACH_BUILD_MACHINE_NUMBER, BEACH_BUILD_MACHINE_BRANCH, BEACH_COMMIT_HASH,
            BEACH_BUILD_NUMBER};
}

std::string BuildVersionData::AppVersion() {
    return BEACH_APP_VERSION;
}

std::string BuildVersionData::Version() const {
    // A missing commit is passed on as it is: with an empty one, two underscores stand side by
    // side in the text.
    const bool noCommit = Commit_Hash.empty() || Commit_Hash == "NONE";
    // A hash shorter than 7 characters is kept whole, as substr stops at the end of the string.
    const std::string commit = noCommit ? Commit_Hash : Commit_Hash.substr(0, 7);
    // Machine "3", branch "main", commit "0123456789abcdef", application version "0.1.0" and build
    // 42 give "#3_main_0123456_0.1.0_42". A default struct gives "#NONE_NONE_NONE_0.1.0_0". The
    // parts are not escaped, so a branch with an underscore in its name makes the text ambiguous
    // to split.
    return fmt::format("#{}_{}_{}_{}_{}", Build_Machine_Number, Build_Machine_Branch, commit,
                       AppVersion(), BUILD_NUMBER);
}

}  // namespace Client
