#pragma once

#include "TDBUtils.h"
#include "TDataHora.h"
#include "TRescisao.h"
#include "TTrabalhador.h"
#include "TVinculo.h"

#include <QDate>
#include <QString>

// A worker with one bond and its termination data that passes every register check, and the
// company row it needs; tests change one field at a time.
namespace TFixturaVinculo {

inline constexpr qint64 kCNPJ = 11222333000181LL;

inline TDateTime Dia(int ano, int mes, int dia) {
    return TDataHora::DeData(QDate(ano, mes, dia));
}

// Eleven digits: the ten given and the PIS check digit.
inline QString PISValido(qint64 base) {
    static const int pesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const QString texto = QString::number(base).rightJustified(10, QLatin1Char('0'));
    int soma = 0;
    for (int i = 0; i < 10; ++i)
        soma += texto.at(i).digitValue() * pesos[i];
    const int resto = soma % 11;
    return texto + QString::number(resto < 2 ? 0 : 11 - resto);
}

// Eleven digits: the nine given and the two CPF check digits.
inline QString CPFValido(const QString& nove) {
    QString cpf = nove;
    for (int digito = 9; digito <= 10; ++digito) {
        int soma = 0;
        for (int i = 0; i < digito; ++i)
            soma += cpf.at(i).digitValue() * (digito + 1 - i);
        const int resto = soma % 11;
        cpf += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return cpf;
}

inline const QString kPIS = PISValido(1234567891);
inline const QString kPIS2 = PISValido(1987654321);

// The company of the bonds (CNPJ, FPAS as given).
inline void InserirEmpresa(TDBUtils& banco, int fpas = 507, qint64 inscricao = kCNPJ, int tipo = 1) {
    banco.Execute(
        QStringLiteral("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                       "NU_INSS, IC_ESTADO_EMPRESA) VALUES (?, ?, ?, ?, 'E')"),
        {tipo, inscricao, QStringLiteral("EMPRESA TESTE"), fpas});
}

// A category-1 employee admitted on 01/03/2005, dismissed without cause ("I1") on 31/05/2010.
inline void PreencherValido(TTrabalhador& trabalhador, const QString& pis = kPIS) {
    trabalhador.DefinirPIS(pis);
    trabalhador.DefinirGrauInstrucao(QStringLiteral("5"));
    trabalhador.DefinirNome(QStringLiteral("MARIA DA SILVA"));
    trabalhador.DefinirCTPS(QStringLiteral("1234567"));
    trabalhador.DefinirSerieCTPS(QStringLiteral("12345"));
    trabalhador.DefinirSexo(2);
    trabalhador.DefinirDataNascimento(Dia(1980, 1, 1));
    TVinculo& vinculo = trabalhador.Vinculo();
    vinculo.DefinirTipoInscricao(1);
    vinculo.DefinirInscricao(kCNPJ);
    vinculo.DefinirPIS(pis.toLongLong());
    vinculo.DefinirCategoria(1);
    vinculo.DefinirDataAdmissao(Dia(2005, 3, 1));
    vinculo.DefinirDataOpcao(Dia(2005, 3, 1));
    vinculo.DefinirDataMovimentacao(Dia(2010, 5, 31));
    vinculo.DefinirCodigoMovimentacao(QStringLiteral("I1"));
    vinculo.DefinirCodigoSaque(QStringLiteral("01"));
    vinculo.DefinirCBO(QStringLiteral("000101"));
    vinculo.DefinirAvisoPrevio(1);
    vinculo.DefinirHorasSemanais(44);
    vinculo.DefinirReposicaoVagas(QStringLiteral("n"));
    TRescisao& rescisao = vinculo.Rescisao();
    rescisao.DefinirRemuneracaoAnterior(1000);
    rescisao.DefinirRemuneracaoRescisao(500);
    rescisao.DefinirTipoPensaoAlimenticia(QStringLiteral("N"));
}

inline int Contar(TDBUtils& banco, const QString& sql, const TParametros& parametros = {}) {
    return banco.Query(sql, parametros)->Valor(0).AsInteger();
}

} // namespace TFixturaVinculo
