{ Первая строка говорит, что найти: «сумма» или «разность» двух чисел. }
{$APPTYPE CONSOLE}
var
  task: string;
  a, b: Int64;
begin
  ReadLn(task);
  ReadLn(a);
  ReadLn(b);
  if task = 'сумма' then
    WriteLn('Сумма: ', a + b)
  else
    WriteLn('Разность: ', a - b);
end.
