# Writes a source file that defines platform::EmbeddedFiles().
#   cmake -DFILES=<list of paths> -DOUTPUT=<path> -P embed.cmake

set(entries "")
foreach(path IN LISTS FILES)
    get_filename_component(name "${path}" NAME)
    file(SIZE "${path}" size)
    file(READ "${path}" hex HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    string(APPEND entries "        {\"${name}\", {\"${escaped}\", ${size}}},\n")
endforeach()

file(WRITE "${OUTPUT}" "#include \"platform/embedded_files.h\"

std::span<const platform::EmbeddedFile> platform::EmbeddedFiles() {
    static constexpr EmbeddedFile files[] = {
${entries}    };
    return files;
}
")
