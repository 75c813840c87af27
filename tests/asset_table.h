// The rows of the content generator's file tables (tools/assetgen/*.tsv), as
// the asset tests read them: one vector of tab-separated cells per file row.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> ReadAssetTable(const std::string &tableName, size_t minCells) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(CYBRANT_SOURCE_DIR) + "/tools/assetgen/" + tableName);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::string cell;
        std::istringstream cells(line);
        while (std::getline(cells, cell, '\t')) f.push_back(cell);
        if (f.size() >= minCells) rows.push_back(f);
    }
    return rows;
}
