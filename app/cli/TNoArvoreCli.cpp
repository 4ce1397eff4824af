/*
 * Parses the tree node named on the command line and finds it in the tree. Ler must run first: it
 * keeps the scope and key fields in members, which Localizar uses to choose the lookup.
 * ConstruirELocalizar builds the tree before that and writes any reason to the error stream. Every
 * failure leaves its reason in m_Erro.
 */
#include "TNoArvoreCli.h"

#include "TArvore.h"
#include "TCamposCli.h"

QString TNoArvoreCli::Uso() {
    return QStringLiteral("todos | empresa tipo=N inscricao=N | "
                          "vinculo tipo=N inscricao=N pis=N categoria=N admissao=DD/MM/AAAA");
}

bool TNoArvoreCli::Ler(const QStringList& argumentos) {
    m_Erro.clear();
    if (argumentos.isEmpty()) {
        m_Erro = QStringLiteral("Informe o item: ") + Uso();
        return false;
    }
    m_Escopo = argumentos.first();
    QStringList aceitos;
    if (m_Escopo == QLatin1String("empresa"))
        aceitos = {QStringLiteral("tipo"), QStringLiteral("inscricao")};
    else if (m_Escopo == QLatin1String("vinculo"))
        aceitos = {QStringLiteral("tipo"), QStringLiteral("inscricao"), QStringLiteral("pis"),
                   QStringLiteral("categoria"), QStringLiteral("admissao")};
    else if (m_Escopo != QLatin1String("todos")) {
        m_Erro = QStringLiteral("Item desconhecido: %1 (%2)").arg(m_Escopo, Uso());
        return false;
    }
    auto campos = TCamposCli::Ler(argumentos.mid(1), aceitos, m_Erro);
    if (!campos)
        return false;
    for (const QString& campo : aceitos) {
        if (!campos->Possui(campo)) {
            m_Erro = QStringLiteral("Campo obrigatório ausente: %1").arg(campo);
            return false;
        }
    }
    // All five members are read for every scope, but Localizar uses only those of the chosen
    // scope.
    m_Tipo = static_cast<int>(campos->Inteiro(QStringLiteral("tipo")));
    m_Inscricao = campos->Inteiro(QStringLiteral("inscricao"));
    m_PIS = campos->Inteiro(QStringLiteral("pis"));
    m_Categoria = static_cast<int>(campos->Inteiro(QStringLiteral("categoria")));
    m_Admissao = campos->Data(QStringLiteral("admissao"));
    if (!campos->Erro().isEmpty()) {
        m_Erro = campos->Erro();
        return false;
    }
    // Only the vinculo scope uses admissao, so only that scope requires a valid date.
    if (m_Escopo == QLatin1String("vinculo") && !TDataHora::EhData(m_Admissao)) {
        m_Erro = QStringLiteral("Data de admissão inválida (DD/MM/AAAA).");
        return false;
    }
    return true;
}

int TNoArvoreCli::Localizar(TArvore& arvore) {
    m_Erro.clear();
    bool encontrado = false;
    // The root is record 0 of the tree.
    if (m_Escopo == QLatin1String("todos"))
        encontrado = arvore.LocalizarRegistro(0);
    else if (m_Escopo == QLatin1String("empresa"))
        encontrado = arvore.LocalizarEmpresa(m_Tipo, m_Inscricao);
    else
        encontrado = arvore.LocalizarVinculo(m_Tipo, m_Inscricao, m_PIS, m_Categoria, m_Admissao);
    if (!encontrado) {
        m_Erro = m_Escopo == QLatin1String("empresa") ? QStringLiteral("Empresa não encontrada.")
                                                      : QStringLiteral("Vínculo não encontrado.");
        return -1;
    }
    // This is the index of the found record, which TListaVinculosCli::Escrever takes as its node.
    return arvore.IndiceAtual();
}

int TNoArvoreCli::ConstruirELocalizar(TArvore& arvore, QTextStream& erro) {
    // A tree that fails to build writes the tree's own reason, and no lookup is tried.
    if (!arvore.Construir()) {
        erro << arvore.Falha() << '\n';
        return -1;
    }
    const int no = Localizar(arvore);
    if (no < 0)
        erro << Erro() << '\n';
    return no;
}
