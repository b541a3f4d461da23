10 locatcatcatcate 1,2,3
11 circle (10,10)
21 LET A=
121 if a<b<c then 20
221 on x gosub
222 locate 1,2
227 clear 300
232 csave *a
233 RESTORE 4642:RUN 14713:OUT &H10,1
333 
334 print "abs(1,2)"
344 a=
354 a$="a`"
364 paint (10,10),1,2
374 x=not -a
379 restore 1545:run 2913
384 open "f" for input as #1
394 erase a
399 a$="ab $ (1)"
409 ON K+1 GOSUB 52697,1425,1590
509 a$="a$=b$=c$"
519 e n d
529 MERGE "M"
629 play "b$"
639 cload*a$
640 g o t o 100
645 play "dskf(1,)"
655 talk "c#4."
755 PRINT " 月"
855 30 1 シンタックスエラー[30 TALK "F2KA"+]
856 print a;b$,tab(3);spc(2)
866 RESUME NEXT
867 wait 1,2
877 x=peek 100
887 put @(0,0),a%
897 .
907 lst -
917 PRINT "TALK文エラー[]"
1017 data "MMLエラー[ZZ]",1
917 x=point(1,2)
1032 conconsole 0,24,0
1132 lprint a,b
1142 ES
1152 a$="f21ka"
1162 cload *a
1172 width 40,20
1173 data "and 1",1
1174 )
1184 ?
1284 play "	-	4"
1285 a=1	+	2
1295 a$="&h1eqv 2"
1300 PLAY "TO 5"
1310 talk "YY"
1315 ERRORRORRORROR E+1:CLOAD "A"
1325 llist v
1425 next
1435 a=1'x=2
1535 print "sin(1)"
1545 play "c"
1555 a$=""
1565 PSET (A,B),3
1570 a$="f2ka*?"
1580 +
1590 a$="val(1)"
1690 bload "f",&hc000,r
 1695  list -200
1795 print ;;a,,
1796 auto 100:locate 1,2
1896 print "X)"
1906 )
2006 play "&h1f"
2106 9 変数[Z]はどこからも代入されていせん
2111 A(1,2)=B(3)*-C+NOT D:OUT &H10,1
' note
2131 
2231 KANJANJI 1:CLOAD *A
2241 b
2231 if a>1 and b<2 then 384 else 1172
2351 read a,b$,c(1)
cload *a
2351 talk "sgn(1)"
A$="STR_VALUE"
2377 close 1
2376 data a><b:name "a" as "b"
2397 exec
2497 files
2507 進数エラー[ZZ]
2512 get (0,0)-(15,15,15,15,15),a
2517 kanji (0,0),1,&h3441 &h3442,&h3443:kill "x"
2522 
2523 print "a bs(1)"
2533 def fna=1

2553 data "eqv 2",1
2563 input#f,a$(1)
2573 0
2583 de fn f(x)=x*2
2593 play 1:wait &h10,1
2603 print "strig(1)":put @(0,0),a%
2608 a(1,2)=b(3)*-c+not d
2618 if a prin;t
2619 print "fna()"
2620 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
2630 LLIST -
2640 renum 100,10,10
2641 a$=""
2741 lset a$=b$
2641 resume next
l=b$:new
2757 lset a$=b$:error 5
2762 CLEAR 300
2772 pset step (1,1),3
2782 data "a",111:llist v
2792 gosub 3310:'
2802 alk "zz"
2902 d(5
2903 PSET (1)
2913 gosreturn
2918 play ,,,,,
2928 lfiles 1
2938 x=a< >b
2939 play "f2xqaiueo":erase a
2944 data 1f
2954 on error gosub 100
2964 X=A< >B
2969 e+5
play:print "zz"
3169 x=fre(0)
3170 '
3175 def fna(x,y)=x:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
3185 return
3195 get @ step(0,0)-step(15,15),ab
3205 field #1,10 as a$
3215 if a>1 and b<2 then 2756 else 2938
3225 data 1,2,"ab",&hff,-3
3215 if a>1 and b<2 then 2376 else 58970:paint (10,10),1,2
3245 list 10-20
3235 goto100
3265 a$="inp(1)(1)"
lst v
3285 a$="peek("
3290 then
3295 DTA I
3300 data mid$(b$,2)
3310 print #-1,a:menu
3410 play "ab()"
3510 se 20:cls
3610 data 1,,2
3710 DIM A(10)
3715 x=a bs(1)
3716 talk "f2ka",
3726 LET A=B*2+C/3-INT(D):COLOR 1,2,3
3826 CLOD "A"
3926 put@ (0,0),a(1)
4026 a=
4031 talk "GOTO100:B=1"
4041 lprint a$
4051 play "cde":then
4151 bload "f"
4156 FILES N+1:KILL "X"
4166 print "t "t "ye"
4167 data ZZ
4177 SOUND 1,2:ERROR 5
4182 進数エラー[1.5]
4192 data "a <> b",1:read a,b$,c(1)
4292 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
4302 name a$ as b$
4402 enu
a=
4417 name a$ a b$:dim a(10),b$(3,3)
restore
4432 data zz
4442 print "MMLエラー[X]"
4452 rem 
4462 m5enu
4472 talk "zz"
4477 gosu 3410:'
4487 10 変数[A()]はどこからも参照されていません
4488 data n3.
a$="a (1, 2)"
4494 data time$(0)
4504 erase a$(i)
4505 talk "f2ka",
b=)
4505 input "q";a,$
4615 talk "f1kon'ntiwa."
4616 nexnext
4626 next i ,	j , k
4627 roll ,,y
4632 play "f2ka-'"
4642 if a$<b$ or c>=d then print "x" else print "y"
4647 data "a b;z",1
4657 CIRCLE (10,10):PAINT (10,10),1,2
4658 erase a
4668 sound 1,2
4678 a=1 "x  y"
4778 list 10-20:a(1,2)=b(3)*-c+not d
4788 data not (a=b)
4793 ko$(1,2,3
