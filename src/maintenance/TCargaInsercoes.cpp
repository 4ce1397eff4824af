/*
 * Checks one table's INSERT statements and loads them. The constructor reads the table's carried
 * columns once. Comando checks each statement against them and inserts its values as parameters.
 * Arquivo feeds Comando the file's statements one by one through TLeitorComandos and stops at the
 * first refusal. The prepared statement text is kept between calls while the column list repeats.
 */
#include "TCargaInsercoes.h"

#include "TDBUtils.h"
#include "TEstruturaTabela.h"
#include "TInsercaoBackup.h"
#include "TLeitorComandos.h"
#include "TLiteralBackup.h"

#include <QFileInfo>
#include <QSet>

TCargaInsercoes::TCargaInsercoes(TDBUtils& banco, const QString& tabela) : m_Banco(banco), m_Tabela(tabela) {
    for (const TColunaBackup& coluna : TEstruturaTabela::Copiaveis(m_Banco, tabela))
        m_DaTabela.insert(coluna.nome, coluna);
}

bool TCargaInsercoes::Recusar(const QString& motivo) {
    m_Erro = motivo;
    return false;
}

// Cleared so Erro() describes only this statement.
bool TCargaInsercoes::Comando(const QString& texto, bool executar) {
    m_Erro.clear();
    const auto insercao = TInsercaoBackup::Interpretar(texto);
    if (!insercao)
        return Recusar(QStringLiteral("não é uma inclusão de linha"));
    // Table names are compared exactly, so the statement must name the table as it was given to
    // the constructor.
    if (insercao->Tabela() != m_Tabela)
        return Recusar(QStringLiteral("inclusão em outra tabela (%1)").arg(insercao->Tabela()));
    // Rebuilt on the first statement (m_Sql empty) and whenever the column list changes. The cache
    // fields are written only after every column has passed, so a refused statement keeps the last
    // good cache.
    if (insercao->Colunas() != m_Colunas || m_Sql.isEmpty()) {
        QList<TColunaBackup> tipos;
        QSet<QString> vistas;
        for (const QString& nome : insercao->Colunas()) {
            if (!m_DaTabela.contains(nome))
                return Recusar(QStringLiteral("coluna inexistente em %1: %2").arg(m_Tabela, nome));
            if (vistas.contains(nome))
                return Recusar(QStringLiteral("coluna repetida: %1").arg(nome));
            vistas.insert(nome);
            tipos << m_DaTabela.value(nome);
        }
        QStringList marcadores;
        for (qsizetype i = 0; i < tipos.size(); ++i)
            marcadores << QStringLiteral("?");
        m_Colunas = insercao->Colunas();
        m_Tipos = tipos;
        m_Sql = QStringLiteral("INSERT INTO ") + m_Tabela + QStringLiteral(" (") +
                m_Colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                marcadores.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    TParametros parametros;
    parametros.reserve(static_cast<size_t>(m_Colunas.size()));
    for (qsizetype i = 0; i < m_Colunas.size(); ++i) {
        // The i-th value is read with the type of the i-th column. A value the column cannot take
        // refuses the statement before anything is inserted.
        auto valor = TLiteralBackup::Ler(insercao->Valores()[i], m_Tipos[i]);
        if (!valor)
            return Recusar(QStringLiteral("valor inválido para %1").arg(m_Colunas[i]));
        parametros.push_back(std::move(*valor));
    }
    // Without executar the statement is only checked, but it still counts as accepted.
    if (executar)
        m_Banco.Execute(m_Sql, parametros);
    ++m_Comandos;
    return true;
}

bool TCargaInsercoes::Arquivo(const QString& caminho, bool executar,
                              const std::function<void()>& aCadaComando) {
    const QString nome = QFileInfo(caminho).fileName();
    TLeitorComandos leitor(caminho);
    if (!leitor.Aberto())
        return Recusar(QStringLiteral("%1 não pode ser lido").arg(nome));
    QString comando;
    qint64 numero = 0;
    while (leitor.Proximo(comando)) {
        // Statements are numbered from 1, so "comando 3" in a refusal is the file's third
        // statement.
        ++numero;
        // Rows already inserted from this file stay; undoing them is left to the caller's
        // transaction.
        if (!Comando(comando, executar))
            return Recusar(QStringLiteral("%1, comando %2: %3").arg(nome).arg(numero).arg(m_Erro));
        // An exception thrown by the callback stops the file at that point and passes out of
        // Arquivo.
        if (aCadaComando)
            aCadaComando();
    }
    // Checked after the loop: a file that ends inside an open text is refused even when every
    // complete statement was accepted.
    if (leitor.Incompleto())
        return Recusar(QStringLiteral("%1: texto não terminado").arg(nome));
    return true;
}
