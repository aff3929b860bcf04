// gn_generate ASSETS_DIR OUTPUT_DIR: writes the constants tables of the framework's databases
// as headers in OUTPUT_DIR, touching only the files whose text changed. The build runs it
// before the game is compiled; a bad database gives one line on stderr and exit code 1.

#include "GNFrameworkTables.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gn_generate ASSETS_DIR OUTPUT_DIR\n");
        return 2;
    }
    try {
        const auto report = Gannet::Codegen::GenerateFrameworkTables(argv[1], argv[2]);
        std::printf("gn_generate: %d tables, %d written\n", report.tables, report.written);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gn_generate: %s\n", error.what());
        return 1;
    }
}
