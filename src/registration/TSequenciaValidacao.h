#pragma once

#include <QString>
#include <functional>
#include <vector>

class TUtilitarios;

// The checks of an entry screen in their order: each names the field it checks, runs the
// entity's rule and, when it fails, gives the entity's message number. The first failure is
// shown with the screen's prefix in front of the four-digit number.
class TSequenciaValidacao {
public:
    struct Verificacao {
        QString campo;
        std::function<bool()> valida;
        std::function<QString()> codigo;
    };

    void Adicionar(const QString& campo, std::function<bool()> valida, std::function<QString()> codigo);
    // The checks of another sequence, after these.
    void Anexar(const TSequenciaValidacao& outra);

    // Runs the checks in order; at the first failure shows prefix + number as an error and
    // answers the field's name. Answers an empty text when every check passes.
    QString Executar(const QString& prefixo, TUtilitarios& utilitarios) const;

    // Runs the checks in order without showing anything; at the first failure keeps its
    // message number in `codigo` and answers the field's name (empty when all pass).
    QString Primeira(QString& codigo) const;

    // A message number written with four digits ("95" becomes "0095").
    static QString QuatroDigitos(const QString& numero);

private:
    std::vector<Verificacao> m_Verificacoes;
};
