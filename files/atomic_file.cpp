#include "files/atomic_file.h"

int WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFile file;
    if (int error = file.Open(path)) return error;
    if (int error = file.Write(bytes)) return error;
    return file.Commit();
}
