#pragma once

#include "TArquivoControle.h"
#include "TCanalBiblioteca.h"
#include "TCertificadoTeste.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The channel library of the build, loaded as the program loads it, working in a channel
// folder of its own: the folder is registered as "Caminho" in an INI registry named by
// ZORV_REGISTRO, and a certificate of the CNPJ kInscricao is configured in "KelVASK.ini".
class TFixturaCanal : public ::testing::Test {
protected:
    static constexpr const char* kCnpj = "12345678000195";
    static constexpr const char* kCei = "123456789012";

    void SetUp() override {
        ASSERT_TRUE(m_Pasta.isValid());
        qunsetenv("KELVASK_CERTIFICADO");
        qunsetenv("KELVASK_SENHA_CERTIFICADO");
        m_PastaCanal = m_Pasta.filePath(QStringLiteral("kel"));
        ASSERT_TRUE(QDir().mkpath(m_PastaCanal));
        RegistrarCaminho(m_PastaCanal);
        UsarCertificado(
            CriarCertificadoPem(QStringLiteral("cnpj.pem"), {.cnpj = kCnpj, .cei = "000000000000"}));
    }

    void TearDown() override {
        qunsetenv("ZORV_REGISTRO");
        qunsetenv("KELVASK_CERTIFICADO");
        qunsetenv("KELVASK_SENHA_CERTIFICADO");
    }

    // The registry names `caminho` as the channel folder (an empty text: none registered).
    void RegistrarCaminho(const QString& caminho) {
        const QString registro = m_Pasta.filePath(QStringLiteral("registro.ini"));
        Escrever(registro, "[SOFTWARE/TAVRA/KEL/Ambiente]\nCaminho=" + caminho.toUtf8() + "\n");
        qputenv("ZORV_REGISTRO", registro.toUtf8());
    }

    // "KelVASK.ini" of the channel folder names the certificate (and the password file).
    void UsarCertificado(const QString& arquivo, const QString& arquivoSenha = QString()) {
        QByteArray ini = "[Certificado]\nArquivo=" + arquivo.toUtf8() + "\n";
        if (!arquivoSenha.isEmpty())
            ini += "ArquivoSenha=" + arquivoSenha.toUtf8() + "\n";
        Escrever(QDir(m_PastaCanal).filePath(QStringLiteral("KelVASK.ini")), ini);
    }

    QString CriarCertificadoPem(const QString& nome, const TCertificadoTeste::TOpcoes& opcoes) {
        const QString arquivo = m_Pasta.filePath(nome);
        TCertificadoTeste(opcoes).GravarPem(arquivo);
        return arquivo;
    }

    // A file of `linhas` records of `tamanho` characters ended by CR LF, last modified at
    // `momento`, with its ".VS1" companion holding the control number of that time.
    QString CriarArquivoEnvio(const QString& nome, int tamanho, int linhas = 2,
                              const QDateTime& momento = Momento()) {
        const QString arquivo = m_Pasta.filePath(nome);
        QByteArray dados;
        for (int i = 0; i < linhas; ++i)
            dados += QByteArray(tamanho, static_cast<char>('A' + i)) + "\r\n";
        Escrever(arquivo, dados);
        DefinirModificacao(arquivo, momento);
        const QString controle = QFileInfo(arquivo).absoluteDir().filePath(
            QFileInfo(arquivo).completeBaseName() + QStringLiteral(".VS1"));
        const QDate dia = momento.date();
        const QTime hora = momento.time();
        Escrever(controle, QByteArray::fromStdString(TArquivoControle::NumeroControle(
                               dia.day(), dia.month(), dia.year(), hora.hour(), hora.minute())) +
                               "\r\n");
        return arquivo;
    }

    static QDateTime Momento() { return QDateTime(QDate(2026, 12, 13), QTime(9, 5, 30)); }

    static void DefinirModificacao(const QString& arquivo, const QDateTime& momento) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(momento, QFileDevice::FileModificationTime));
    }

    static void Escrever(const QString& arquivo, const QByteArray& dados) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << arquivo.toStdString();
        ASSERT_EQ(f.write(dados), dados.size());
    }

    static QByteArray Ler(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString Caixa(const QString& relativo = QString()) const {
        return QDir(m_PastaCanal).filePath(QStringLiteral("CaixaPostal/") + relativo);
    }

    QStringList Enviados() const {
        return QDir(Caixa(QStringLiteral("Enviados"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // Makes the channel answer `resultado` for the call (0: stops forcing it).
    void Forcar(const QString& chamada, int resultado) {
        ASSERT_TRUE(QDir().mkpath(Caixa()));
        const QString arquivo = Caixa(QStringLiteral("forcar-") + chamada);
        if (resultado == 0)
            QFile::remove(arquivo);
        else
            Escrever(arquivo, QByteArray::number(resultado) + "\n");
    }

    QTemporaryDir m_Pasta;
    QString m_PastaCanal;
    TCanalBiblioteca m_Canal{QStringLiteral(ZORV_KELVASK)};
};
