#pragma once

#include <QString>
#include <QStringList>

// The tables a backup carries, in the order of export and import (deletion runs from the last
// to the first), and the names of the archive's other files.
class TTabelasBackup {
public:
    static QStringList Atuais() {
        return {QStringLiteral("SFGTBG02_EMPRESA"),
                QStringLiteral("SFGTBG01_ABERTURA_RECOLHIMENTO"),
                QStringLiteral("SFGTBG03_EMPREGADO"),
                QStringLiteral("SFGTBG04_VINCULO_EMPREGATICIO"),
                QStringLiteral("SFGTBG06_INFORMACAO_RESCISAO"),
                QStringLiteral("SFGTBG05_ALTERACAO_CADASTRAL"),
                QStringLiteral("SFGTBG07_COMPLEMENTO_SALDO"),
                QStringLiteral("SFGTBG10_CONTA_EMPREGADO_FGTS"),
                QStringLiteral("SFGTBG08_GUIA_TOTALIZADORA"),
                QStringLiteral("SFGTBG09_GUIA_INDIVIDUAL"),
                QStringLiteral("SFGTBG13_PROTOCOLO"),
                QStringLiteral("SFGTBG15_ENVIO_EMPRESA"),
                QStringLiteral("SFGTBG16_ENVIO_EMPREGADO"),
                QStringLiteral("SFGTBG14_OCORRENCIA_GUIA"),
                QStringLiteral("SFGTBG18_INCONSISTENCIA_ARQUIVO"),
                QStringLiteral("SFGTBT15_DIA_UTIL"),
                QStringLiteral("SFGTBT16_INDICE_GUIA_RESCISORIA"),
                QStringLiteral("SFGTBT17_INDICE_SIMPLIFICADO"),
                QStringLiteral("SFGTBT18_INDICE_PRORATA"),
                QStringLiteral("SFGTBG19_RESPONSAVEL_HMLGO"),
                QStringLiteral("SFGTBG20_EMPRESA_HMLGO"),
                QStringLiteral("SFGTBG21_EMPREGADO_HMLGO")};
    }
    // The old release's archives hold the first 19.
    static QStringList Antigas() { return Atuais().mid(0, 19); }

    // The program's mark of demonstration index tables: carried when the archive has it
    // (an archive without it leaves the restored index tables unmarked).
    static QString Marca() { return QStringLiteral("ZORV_INDICES_DEMONSTRACAO"); }

    static QString Arquivo(const QString& tabela) { return tabela + QStringLiteral(".txt"); }
    static QString Versao() { return QStringLiteral("VERSAO.txt"); }
    // The generators' values, one "NAME=value" line each, so that numbering goes on after the
    // restored rows.
    static QString Geradores() { return QStringLiteral("GERADORES.txt"); }

    // Every file name an archive may hold.
    static QStringList NomesArquivos() {
        QStringList nomes{Versao(), Geradores(), Arquivo(Marca())};
        for (const QString& tabela : Atuais())
            nomes << Arquivo(tabela);
        return nomes;
    }
};
