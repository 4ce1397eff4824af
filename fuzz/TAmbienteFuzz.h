#pragma once

#include "TFixturaFechamento.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// What a fuzz target reads against: one database for the whole run, a copy of the tests'
// template with the closing fixture's responsible party, working days and opening, and the
// employers and bonds of the rescission fixtures sent (state 2), so an input close to a valid
// return file gets past the responsible-party and bond checks and reaches the storing.
class TAmbienteFuzz {
public:
    static TFixturaFechamento& Fixtura() {
        static TFixturaFechamento* fixtura = [] {
            auto* nova = new TFixturaFechamento(); // lives as long as the process
            using F = TFixturaFechamento;
            nova->Empresa(F::kEmpresaA, QStringLiteral("CONSTRUÇÃO AÇÃO LTDA"));
            nova->Empresa(F::kEmpresaB, QStringLiteral("OBRAS BETA LTDA"));
            nova->Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA LÚCIA"), 2);
            nova->Vinculo(F::kEmpresaA, F::kBruno, QStringLiteral("BRUNO MOTTA"), 2);
            nova->Vinculo(F::kEmpresaB, F::kCarla, QStringLiteral("CARLA ÍRIS"), 2);
            return nova;
        }();
        return *fixtura;
    }

    static QByteArray Bytes(const uint8_t* dados, size_t tamanho) {
        return QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    }
};
