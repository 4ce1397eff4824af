#pragma once

// Needs the closing fixture of the exchange tests on the include path.
#include "TFixturaFechamento.h"

#include <QStringList>
#include <gtest/gtest.h>

// A closed collection with its stored guides, as the printed documents read them: Ana and Bruno
// work for company A, Carla for company B, and the closing stores one guide per employer.
class TGuiasGuardadasTeste {
public:
    // Registers the three bonds, runs the closing and answers the bar codes it sent (those of
    // the employer records, type 10, in the file's order); a closing that fails fails the test.
    static QStringList Fechar(TFixturaFechamento& f) {
        using F = TFixturaFechamento;
        f.Empresa(F::kEmpresaA, QStringLiteral("EMPRESA A"));
        f.Empresa(F::kEmpresaB, QStringLiteral("EMPRESA B"));
        f.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA"));
        f.Vinculo(F::kEmpresaA, F::kBruno, QStringLiteral("BRUNO"));
        f.Vinculo(F::kEmpresaB, F::kCarla, QStringLiteral("CARLA"));
        if (!f.Arquivo(F::Configuracao())->Gerar()) {
            ADD_FAILURE() << "the closing failed";
            return {};
        }
        QStringList codigos;
        for (const QString& linha : f.LinhasEnviadas())
            if (linha.startsWith(QStringLiteral("10")))
                codigos << linha.mid(216, 44);
        return codigos;
    }
};
