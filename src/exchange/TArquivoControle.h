#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The control number written beside a generated ".VSK" file in its ".VS1" companion, and
// checked by the transmission channel before it accepts the file. It is computed from the
// last-modification date and time of the ".VSK" file: the ten digits day, month, last two
// digits of the year, hour and minute ("ddmmyyhhnn") read as a number N; the control number
// is (N x 7 + 3) modulo 10^10, written with ten digits. Plain C++ so that the channel library
// shares this one definition.
class TArquivoControle {
public:
    static std::string NumeroControle(int dia, int mes, int ano, int hora, int minuto) {
        const std::uint64_t base =
            static_cast<std::uint64_t>(dia) * 100000000ULL + static_cast<std::uint64_t>(mes) * 1000000ULL +
            static_cast<std::uint64_t>(ano % 100) * 10000ULL + static_cast<std::uint64_t>(hora) * 100ULL +
            static_cast<std::uint64_t>(minuto);
        const std::uint64_t controle = (base * 7ULL + 3ULL) % 10000000000ULL;
        char texto[16];
        std::snprintf(texto, sizeof texto, "%010llu", static_cast<unsigned long long>(controle));
        return texto;
    }
};
