#pragma once

// What the file benches share: the process's memory figures, and the fastest honest form of reading a file of a count
// line and comma-separated number lines in plain C++.
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

// A field of /proc/self/status in bytes ("VmHWM", "VmRSS").
inline long long statusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(key.size())) * 1024;
    }
    return 0;
}

// Starts measuring a peak: memory freed earlier goes back to the system and the peak is set to the present size.
inline void resetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The heap in use, large blocks (which the allocator maps on their own) included.
inline long long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// The file read in blocks: the count line, then up to that many lines with `fields` fields each parsed to a byte (the
// number 0..99; 255 for any other text), the rows in one array. `rows` tells how many lines were read.
inline std::vector<std::uint8_t> bareLoad(const std::string& path, int fields, long long& rows)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::vector<std::uint8_t> codes;
    rows = 0;
    if (!file)
        return codes;
    std::vector<char> block(size_t(1) << 16);
    long long count = -1;
    std::string carry;
    auto takeLine = [&](const char* line, size_t size) {
        if (count < 0) {
            count = std::stoll(std::string(line, size));
            codes.reserve(size_t(count) * size_t(fields));
            return;
        }
        if (rows >= count)
            return;
        size_t at = 0;
        for (int k = 0; k < fields; ++k) {
            int value = 0;
            int digits = 0;
            while (at < size && line[at] != ',') {
                value = line[at] >= '0' && line[at] <= '9' ? value * 10 + (line[at] - '0') : 1000;
                ++digits;
                ++at;
            }
            ++at;
            codes.push_back(digits > 0 && value < 100 ? std::uint8_t(value) : 255);
        }
        ++rows;
    };
    size_t got = 0;
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0) {
        const char* p = block.data();
        const char* end = p + got;
        while (p < end) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            if (!nl) {
                carry.append(p, size_t(end - p));
                break;
            }
            if (carry.empty()) {
                takeLine(p, size_t(nl - p));
            } else {
                carry.append(p, size_t(nl - p));
                takeLine(carry.data(), carry.size());
                carry.clear();
            }
            p = nl + 1;
        }
    }
    if (!carry.empty())
        takeLine(carry.data(), carry.size());
    std::fclose(file);
    return codes;
}
